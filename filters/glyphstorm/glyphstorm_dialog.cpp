// glyphstorm_dialog.cpp: the settings dialog of TK57_Glyphstorm as a table
// for the dialog kit: five pages ("Random", "Pulse", "Limits", "Fill",
// "Settings") chosen with picture buttons, nine method popups and the
// presets popup, the drag buttons' formulas, and "Shuffle" and "Tumble",
// which share item id 75 and are told apart by their notifiers only.
#include "filters/glyphstorm/glyphstorm_dialog.h"

#include "filters/glyphstorm/glyphstorm_parameters.h"

namespace {

// Item ids that other entries refer to.
enum {
    // Item 3 is both the Preview check box and the dialog's preview_item, so the benchmarks'
    // script "check 3 1" ticks Preview here; a new id must change both that table entry and any
    // script that names 3.
    kPreviewItem = 3,
    // First value item of the Random page, the kit's refresh_item, and the item drag button 120
    // drives (pointer x minus 100, so x = 150 gives 50).
    kSizeAmountItem = 4,
    // Driven by drag button 121 on the y axis: -50 + 0.5 × y, so y = 100 gives 0.
    kShiftAmountItem = 5,
    kTrackingAmountItem = 6,
    kHorizontalAmountItem = 7,
    kVerticalAmountItem = 8,
    // Integer spin edit held to 1..100 by the dialog and first value item of the Pulse page; the
    // generation clamps the pulse to the same range again, because it takes modulo by it.
    kPulseItem = 9,
    // Fill amounts take ids 10 to 13 and stroke amounts 14 to 17. Drag buttons 125 to 132 name
    // 11–13 and 15–17 by bare number, so these blocks must stay consecutive.
    kFirstFillAmountItem = 10,
    kFirstStrokeAmountItem = 14,
    // Limit spin edits 20 to 29 come in minimum/maximum pairs, one row per attribute. The
    // generation sorts each pair, so a minimum typed above its maximum still gives a valid range.
    kSizeMinimumItem = 20,
    // The zoom spin edit has no parameter field of its own in the item table; it notifies the
    // kit's view-zoom handler, and the dialog record stores the value through view_zoom_field.
    kViewZoomItem = 30,
    // First item of the Settings page, where the check boxes use ids 40 to 46. kPages names this
    // id as the page's first value item.
    kAddToSizeItem = 42,
    // Presets popup: it is listed first in kPopups and is tied to the preset field. Its notifier,
    // not the apply notifier, keeps the chosen preset.
    kPresetsItem = 69,
    // Shuffle and Tumble both use this id. The kit can tell them apart only by notifier: Shuffle
    // uses apply and Tumble calls glyphstorm_tumble. Code that looks items up by id alone cannot
    // separate them.
    kShuffleTumbleItem = 75,
    // Page buttons 80 to 84 and captions 85 to 89 are found through kPages as these bases plus the
    // page index minus one. Their order must therefore match kRandomPage through kSettingsPage.
    kFirstPageButton = 80,
    kFirstPageCaption = 85
};

// Pages of the dialog; 0 marks the items shown on every page.
enum { kAllPages = 0, kRandomPage = 1, kPulsePage = 2, kLimitsPage = 3, kFillPage = 4, kSettingsPage = 5 };

// A real spin edit with two decimals.
#define REAL(id_, l, t, r, b, lo, hi, member, page_)                                                          \
    {.id = (id_), .type = kKitRealSpinEdit, .rect = {(l), (t), (r), (b)}, .min = (lo), .max = (hi),            \
     .precision = 2, .field = glyphstorm_field::member, .field_kind = kKitFieldReal, .notify = kKitNotifyApply, \
     .page = (page_)}
// A method popup, its entry ids the method codes.
#define POPUP(id_, l, t, r, b, member, page_)                                                                 \
    {.id = (id_), .type = kKitPopup, .rect = {(l), (t), (r), (b)}, .field = glyphstorm_field::member,          \
     .field_kind = kKitFieldPopup, .notify = kKitNotifyApply, .page = (page_)}
// A check box.
#define CHECK(id_, l, t, r, b, text_, member, page_)                                                          \
    {.id = (id_), .type = kKitCheckBox, .rect = {(l), (t), (r), (b)}, .text = (text_),                          \
     .field = glyphstorm_field::member, .field_kind = kKitFieldBool, .notify = kKitNotifyApply, .page = (page_)}
// A static text.
#define LABEL(id_, l, t, r, b, text_, page_) \
    {.id = (id_), .type = kKitLabel, .rect = {(l), (t), (r), (b)}, .text = (text_), .page = (page_)}
// A picture button that drags spin edit `drives_` to a - v x b, v the
// pointer's x or y in artwork coordinates.
#define DRAG(id_, l, t, r, b, page_, drives_, axis, a, bb)                                                    \
    {.id = (id_), .type = kKitDragButton, .rect = {(l), (t), (r), (b)}, .page = (page_), .drives = (drives_), \
     .drag_form = kKitDragRealOffset, .drag_axis = (axis), .drag_a = (a), .drag_b = (bb)}
// A text or picture item on every page with no field.
#define FIXED(id_, type_, l, t, r, b, text_, notify_) \
    {.id = (id_), .type = (type_), .rect = {(l), (t), (r), (b)}, .text = (text_), .notify = (notify_)}

// The colour drag buttons give 0.33333334 x - 30.
constexpr KReal kThird = -0.33333334f;

// Entries left without .page get 0 through designated initialisation, which is kAllPages; this is
// why every FIXED item appears on all pages. Overlapping rects (size amount, pulse and size
// minimum all at 180,70) are fine only because they sit on different pages. Each DRAG sets its
// spin edit to a − v × b. For the colour buttons, a = −30 and b = kThird, so a pointer x of 90
// gives −30 + 30 = 0 and x = 210 gives 40. item_count is taken from sizeof, so entries can be
// added without updating a count.
const KShellItem kItems[] = {
    REAL(kSizeAmountItem, 180, 70, 240, 90, -500, 500, size_amount, kRandomPage),
    REAL(kShiftAmountItem, 180, 94, 240, 114, -500, 500, shift_amount, kRandomPage),
    REAL(kTrackingAmountItem, 180, 118, 240, 138, -500, 500, tracking_amount, kRandomPage),
    REAL(kHorizontalAmountItem, 180, 142, 240, 162, -1500, 1500, horizontal_scaling_amount, kRandomPage),
    REAL(kVerticalAmountItem, 180, 166, 240, 186, -1500, 1500, vertical_scaling_amount, kRandomPage),
    {.id = kViewZoomItem, .type = kKitViewZoomSpinEdit, .rect = {430, 255, 490, 275}, .min = 1, .max = 500,
     .precision = 2, .notify = kKitNotifyViewZoom},
    {.id = kPulseItem, .type = kKitIntSpinEdit, .rect = {180, 70, 240, 90}, .min = 1, .max = 100,
     .field = glyphstorm_field::pulse, .field_kind = kKitFieldInt, .notify = kKitNotifyApply, .page = kPulsePage},
    REAL(kSizeMinimumItem, 180, 70, 240, 90, 1, 1000, size_minimum, kLimitsPage),
    REAL(21, 280, 70, 340, 90, 1, 1000, size_maximum, kLimitsPage),
    REAL(22, 180, 92, 240, 112, -1000, 1000, shift_minimum, kLimitsPage),
    REAL(23, 280, 92, 340, 112, -1000, 1000, shift_maximum, kLimitsPage),
    REAL(24, 180, 114, 240, 134, -1000, 1000, tracking_minimum, kLimitsPage),
    REAL(25, 280, 114, 340, 134, -1000, 1000, tracking_maximum, kLimitsPage),
    REAL(26, 180, 136, 240, 156, -1000, 1000, horizontal_scaling_minimum, kLimitsPage),
    REAL(27, 280, 136, 340, 156, -1000, 1000, horizontal_scaling_maximum, kLimitsPage),
    REAL(28, 180, 158, 240, 178, -1000, 1000, vertical_scaling_minimum, kLimitsPage),
    REAL(29, 280, 158, 340, 178, -1000, 1000, vertical_scaling_maximum, kLimitsPage),
    REAL(kFirstFillAmountItem, 10, 94, 70, 114, -400, 400, fill_amount_1, kFillPage),
    REAL(11, 110, 94, 170, 114, -400, 400, fill_amount_2, kFillPage),
    REAL(12, 10, 116, 70, 136, -400, 400, fill_amount_3, kFillPage),
    REAL(13, 110, 116, 170, 136, -400, 400, fill_amount_4, kFillPage),
    REAL(kFirstStrokeAmountItem, 10, 164, 70, 184, -400, 400, stroke_amount_1, kFillPage),
    REAL(15, 110, 164, 170, 184, -400, 400, stroke_amount_2, kFillPage),
    REAL(16, 10, 186, 70, 206, -400, 400, stroke_amount_3, kFillPage),
    REAL(17, 110, 186, 170, 206, -400, 400, stroke_amount_4, kFillPage),
    REAL(18, 180, 210, 240, 230, -1000, 1000, width_amount, kFillPage),
    REAL(19, 180, 234, 240, 254, -100, 100, opacity_amount, kFillPage),
    LABEL(100, 10, 70, 178, 90, "Pulse", kPulsePage),
    LABEL(101, 10, 70, 178, 90, "Size limit", kLimitsPage),
    LABEL(102, 10, 92, 178, 112, "Shift limit", kLimitsPage),
    LABEL(103, 10, 114, 178, 134, "Tracking limit", kLimitsPage),
    LABEL(104, 10, 136, 178, 156, "Scaling (H) limit", kLimitsPage),
    LABEL(105, 10, 158, 178, 178, "Scaling (V) limit", kLimitsPage),
    DRAG(120, 250, 70, 270, 90, kRandomPage, kSizeAmountItem, kKitAxisX, -100.0f, -1.0f),
    DRAG(121, 250, 94, 270, 114, kRandomPage, kShiftAmountItem, kKitAxisY, -50.0f, -0.5f),
    DRAG(122, 250, 118, 270, 138, kRandomPage, kTrackingAmountItem, kKitAxisX, -100.0f, -1.0f),
    DRAG(123, 250, 142, 270, 162, kRandomPage, kHorizontalAmountItem, kKitAxisX, 0.0f, -1.0f),
    DRAG(124, 250, 166, 270, 186, kRandomPage, kVerticalAmountItem, kKitAxisY, 0.0f, -1.0f),
    DRAG(125, 80, 94, 100, 114, kFillPage, kFirstFillAmountItem, kKitAxisX, -30.0f, kThird),
    DRAG(126, 180, 94, 200, 114, kFillPage, 11, kKitAxisX, -30.0f, kThird),
    DRAG(127, 80, 116, 100, 136, kFillPage, 12, kKitAxisX, -30.0f, kThird),
    DRAG(128, 180, 116, 200, 136, kFillPage, 13, kKitAxisX, -30.0f, kThird),
    DRAG(129, 80, 164, 100, 184, kFillPage, kFirstStrokeAmountItem, kKitAxisX, -30.0f, kThird),
    DRAG(130, 180, 164, 200, 184, kFillPage, 15, kKitAxisX, -30.0f, kThird),
    DRAG(131, 80, 186, 100, 206, kFillPage, 16, kKitAxisX, -30.0f, kThird),
    DRAG(132, 180, 186, 200, 206, kFillPage, 17, kKitAxisX, -30.0f, kThird),
    // The apply notifier does not read the preset back: the presets
    // notifier keeps it.
    FIXED(kPresetsItem, kKitPresetsPopup, 410, 155, 490, 175, nullptr, kKitNotifyPresets),
    POPUP(60, 10, 70, 170, 90, size_method, kRandomPage),
    POPUP(61, 10, 94, 170, 114, shift_method, kRandomPage),
    POPUP(62, 10, 118, 170, 138, tracking_method, kRandomPage),
    POPUP(63, 10, 142, 170, 162, horizontal_scaling_method, kRandomPage),
    POPUP(64, 10, 166, 170, 186, vertical_scaling_method, kRandomPage),
    POPUP(65, 10, 70, 170, 90, fill_method, kFillPage),
    POPUP(66, 10, 140, 170, 160, stroke_method, kFillPage),
    POPUP(67, 10, 210, 170, 230, width_method, kFillPage),
    POPUP(68, 10, 234, 170, 254, opacity_method, kFillPage),
    CHECK(kPreviewItem, 410, 130, 490, 144, "Preview", preview, kAllPages),
    CHECK(kAddToSizeItem, 10, 70, 370, 84, "Add to current size", add_to_current_size, kSettingsPage),
    CHECK(43, 10, 87, 370, 101, "Add to current shift", add_to_current_shift, kSettingsPage),
    CHECK(44, 10, 104, 370, 118, "Add to current tracking", add_to_current_tracking, kSettingsPage),
    CHECK(45, 10, 121, 370, 135, "Add to current horizontal scaling", add_to_current_horizontal_scaling,
          kSettingsPage),
    CHECK(46, 10, 138, 370, 152, "Add to current vertical scaling", add_to_current_vertical_scaling,
          kSettingsPage),
    CHECK(40, 10, 155, 370, 169, "Reverse order processing", reverse_order, kSettingsPage),
    CHECK(41, 10, 172, 370, 186, "Random font", random_font, kSettingsPage),
    FIXED(kADMOKItem, kKitTextButton, 410, 10, 490, 30, "OK", kKitNotifyOK),
    FIXED(kADMCancelItem, kKitTextButton, 410, 40, 490, 60, "Cancel", kKitNotifyNone),
    FIXED(kShuffleTumbleItem, kKitTextButton, 410, 70, 490, 90, "Shuffle", kKitNotifyApply),
    FIXED(kShuffleTumbleItem, kKitTextButton, 410, 100, 490, 120, "Tumble", kKitNotifyTumble),
    FIXED(kFirstPageButton, kKitPageButton, 10, 5, 60, 35, nullptr, kKitNotifyPage),
    FIXED(81, kKitPageButton, 80, 5, 130, 35, nullptr, kKitNotifyPage),
    FIXED(82, kKitPageButton, 150, 5, 200, 35, nullptr, kKitNotifyPage),
    FIXED(83, kKitPageButton, 220, 5, 270, 35, nullptr, kKitNotifyPage),
    FIXED(84, kKitPageButton, 290, 5, 340, 35, nullptr, kKitNotifyPage),
    FIXED(kFirstPageCaption, kKitLabel, 15, 40, 79, 55, "Random", kKitNotifyNone),
    FIXED(86, kKitLabel, 83, 40, 149, 55, "Pulse", kKitNotifyNone),
    FIXED(87, kKitLabel, 152, 40, 219, 55, "Limits", kKitNotifyNone),
    FIXED(88, kKitLabel, 225, 40, 288, 55, "Fill", kKitNotifyNone),
    FIXED(89, kKitLabel, 290, 40, 360, 55, "Settings", kKitNotifyNone),
};

// Each page: its button, its caption and the first value item, which the
// kit notifies (then the button) after a notifier changed values.
const KShellPage kPages[] = {
    {kFirstPageButton, kFirstPageCaption, kSizeAmountItem},
    {kFirstPageButton + 1, kFirstPageCaption + 1, kPulseItem},
    {kFirstPageButton + 2, kFirstPageCaption + 2, kSizeMinimumItem},
    {kFirstPageButton + 3, kFirstPageCaption + 3, kFirstFillAmountItem},
    {kFirstPageButton + 4, kFirstPageCaption + 4, kAddToSizeItem},
};

// The popups in the order they are filled: presets, then the methods of
// items 60 to 68.
const KShellPopup kPopups[] = {
    {kPresetsItem, kGlyphstormPresetNames, kGlyphstormPresetCount, glyphstorm_field::preset},
    {60, kGlyphstormSizeMethodNames, kGlyphstormTypeMethodCount, glyphstorm_field::size_method},
    {61, kGlyphstormShiftMethodNames, kGlyphstormTypeMethodCount, glyphstorm_field::shift_method},
    {62, kGlyphstormTrackingMethodNames, kGlyphstormTypeMethodCount, glyphstorm_field::tracking_method},
    {63, kGlyphstormHorizontalMethodNames, kGlyphstormScaleMethodCount, glyphstorm_field::horizontal_scaling_method},
    {64, kGlyphstormVerticalMethodNames, kGlyphstormScaleMethodCount, glyphstorm_field::vertical_scaling_method},
    {65, kGlyphstormFillMethodNames, kGlyphstormColourMethodCount, glyphstorm_field::fill_method},
    {66, kGlyphstormStrokeMethodNames, kGlyphstormColourMethodCount, glyphstorm_field::stroke_method},
    {67, kGlyphstormWidthMethodNames, kGlyphstormWidthMethodCount, glyphstorm_field::width_method},
    {68, kGlyphstormOpacityMethodNames, kGlyphstormOpacityMethodCount, glyphstorm_field::opacity_method},
};

#undef REAL
#undef POPUP
#undef CHECK
#undef LABEL
#undef DRAG
#undef FIXED

}  // namespace

// Every item rect fits inside this 500 × 280 box; the furthest reach is the zoom spin edit at
// right 490, bottom 275. The benchmarks set preview=0 before init, so the first generation comes
// when script item 3 flips preview_field on. Cancel then undoes it. All three counts come from
// sizeof, so the arrays and their counts cannot drift apart. enable_rules is null, which leaves
// the kit no enable rules to apply. apply_preset and tumble are the two hooks that write to the
// parameter block outside ordinary item edits.
const KShellDialog kGlyphstormDialog = {
    .width = 500,
    .height = 280,
    .items = kItems,
    .item_count = static_cast<int32_t>(sizeof kItems / sizeof kItems[0]),
    .presets = kGlyphstormPresetNames,
    .preset_count = kGlyphstormPresetCount,
    .preview_item = kPreviewItem,
    .preview_field = glyphstorm_field::preview,
    .preset_field = glyphstorm_field::preset,
    .view_zoom_field = glyphstorm_field::view_zoom,
    .page_field = glyphstorm_field::page,
    .bounds_field = glyphstorm_field::dialog_left,
    .refresh_item = kSizeAmountItem,
    .pages = kPages,
    .page_count = static_cast<int32_t>(sizeof kPages / sizeof kPages[0]),
    .apply_preset = glyphstorm_apply_preset,
    .tumble = glyphstorm_tumble,
    .enable_rules = nullptr,
    .popups = kPopups,
    .popup_count = static_cast<int32_t>(sizeof kPopups / sizeof kPopups[0]),
};
