// tapestry_dialog.cpp: the settings dialog of TK57_Tapestry as a table for
// the dialog kit: four pages ("Texture", "Type", "Density", "Settings")
// chosen with picture buttons, the layout popup, the drag buttons' formulas
// (two of them the angle from the pointer to the view's centre) and the
// enable rules of the shadow options and of the low boxes.
#include "filters/tapestry/tapestry_dialog.h"

#include "filters/tapestry/tapestry_parameters.h"

namespace {

// Item ids.
enum {
    kPreviewItem = 3,
    kCopiesItem = 4,
    kScaleHorizontalLowItem = 5,
    kScaleHorizontalItem = 6,
    kScaleVerticalLowItem = 7,
    kScaleVerticalItem = 8,
    kRotationLowItem = 9,
    kRotationItem = 10,
    kMidpointHorizontalItem = 11,
    kMidpointVerticalItem = 12,
    kScaleEdgeItem = 13,
    kScaleCenterItem = 14,
    kFillEdgeItem = 15,
    kFillCenterItem = 16,
    kViewZoomItem = 23,
    kScaleRotationRandomItem = 30,
    kShadowDirectionItem = 42,
    kShadowOpacityItem = 43,
    kHalfFillShadowItem = 44,
    kShadowScalingItem = 45,
    kPresetsItem = 62,
    kLayoutItem = 63,
    kTextureButton = 100,
    kTypeButton = 101,
    kDensityButton = 102,
    kSettingsButton = 103,
    kTextureCaption = 104,
    kTypeCaption = 105,
    kDensityCaption = 106,
    kSettingsCaption = 107
};

// Pages of the dialog.
enum { kTexturePage = 1, kTypePage = 2, kDensityPage = 3, kSettingsPage = 4 };

// A real spin edit of two decimals for a field.
#define REAL(id_, l, t, r, b, lo, hi, member, page_)                                                   \
    {.id = (id_), .type = kKitRealSpinEdit, .rect = {(l), (t), (r), (b)}, .min = (lo), .max = (hi),      \
     .precision = 2, .field = tapestry_field::member, .field_kind = kKitFieldReal, .notify = kKitNotifyApply, \
     .page = (page_)}
// A label of one page.
#define LABEL(id_, l, t, r, b, text_, page_) \
    {.id = (id_), .type = kKitLabel, .rect = {(l), (t), (r), (b)}, .text = (text_), .page = (page_)}
// A check box of the settings page.
#define SETTING(id_, l, t, r, b, text_, member)                                                      \
    {.id = (id_), .type = kKitCheckBox, .rect = {(l), (t), (r), (b)}, .text = (text_),                  \
     .field = tapestry_field::member, .field_kind = kKitFieldBool, .notify = kKitNotifyApply, .page = kSettingsPage}
// A picture button that drags the value of spin edit `drives_`.
#define DRAG(id_, l, t, r, b, page_, drives_, form, axis, a, bb)                                      \
    {.id = (id_), .type = kKitDragButton, .rect = {(l), (t), (r), (b)}, .page = (page_), .drives = (drives_), \
     .drag_form = (form), .drag_axis = (axis), .drag_a = (a), .drag_b = (bb)}
// A text or picture item on every page with no field.
#define FIXED(id_, type_, l, t, r, b, text_, notify_) \
    {.id = (id_), .type = (type_), .rect = {(l), (t), (r), (b)}, .text = (text_), .notify = (notify_)}

constexpr KReal kThird = 0.33333334f;
constexpr KReal kFifth = 0.2f;
constexpr KReal kMinusFifth = -0.2f;

const KShellItem kItems[] = {
    {.id = kCopiesItem, .type = kKitIntSpinEdit, .rect = {180, 70, 240, 90}, .min = 1, .max = 3000,
         .field = tapestry_field::copies, .field_kind = kKitFieldInt, .notify = kKitNotifyApply, .page = kTexturePage},
    REAL(kScaleHorizontalLowItem, 180, 92, 240, 112, -1000, 1000, scale_horizontal_low, kTexturePage),
    REAL(kScaleHorizontalItem, 280, 92, 340, 112, -1000, 1000, scale_horizontal, kTexturePage),
    REAL(kScaleVerticalLowItem, 180, 114, 240, 134, -1000, 1000, scale_vertical_low, kTexturePage),
    REAL(kScaleVerticalItem, 280, 114, 340, 134, -1000, 1000, scale_vertical, kTexturePage),
    REAL(kRotationLowItem, 180, 136, 240, 156, -360, 360, rotation_low, kTexturePage),
    REAL(kRotationItem, 280, 136, 340, 156, -360, 360, rotation, kTexturePage),
    {.id = kViewZoomItem, .type = kKitViewZoomSpinEdit, .rect = {420, 235, 480, 255}, .min = 1, .max = 500,
         .precision = 2, .notify = kKitNotifyViewZoom},
    REAL(kMidpointHorizontalItem, 180, 100, 240, 120, 10, 90, midpoint_horizontal, kTypePage),
    REAL(kMidpointVerticalItem, 280, 100, 340, 120, 10, 90, midpoint_vertical, kTypePage),
    REAL(kScaleEdgeItem, 180, 70, 240, 90, -1000, 1000, scale_edge, kDensityPage),
    REAL(kScaleCenterItem, 280, 70, 340, 90, -1000, 1000, scale_center, kDensityPage),
    REAL(21, 180, 92, 240, 112, -1000, 1000, rotation_edge, kDensityPage),
    REAL(22, 280, 92, 340, 112, -1000, 1000, rotation_center, kDensityPage),
    REAL(kFillEdgeItem, 180, 114, 240, 134, -1000, 1000, fill_edge, kDensityPage),
    REAL(kFillCenterItem, 280, 114, 340, 134, -1000, 1000, fill_center, kDensityPage),
    REAL(17, 180, 136, 240, 156, -1000, 1000, width_edge, kDensityPage),
    REAL(18, 280, 136, 340, 156, -1000, 1000, width_center, kDensityPage),
    REAL(19, 180, 158, 240, 178, -1000, 1000, opacity_edge, kDensityPage),
    REAL(20, 280, 158, 340, 178, -1000, 1000, opacity_center, kDensityPage),
    LABEL(70, 10, 70, 178, 90, "Copies", kTexturePage),
    LABEL(71, 10, 92, 178, 112, "Scale horz (%)", kTexturePage),
    LABEL(72, 10, 114, 178, 134, "Scale vert (%)", kTexturePage),
    LABEL(73, 10, 136, 178, 156, "Rotation (o)", kTexturePage),
    LABEL(74, 10, 100, 178, 120, "Midpoint (%)", kTypePage),
    LABEL(75, 10, 70, 178, 90, "Scale edge/center", kDensityPage),
    LABEL(76, 10, 92, 178, 112, "Rotation edge/center", kDensityPage),
    LABEL(77, 10, 114, 178, 134, "Fill edge/center", kDensityPage),
    LABEL(78, 10, 136, 178, 156, "Width edge/center", kDensityPage),
    LABEL(79, 10, 158, 178, 178, "Opacity edge/center", kDensityPage),
    {.id = kPreviewItem, .type = kKitCheckBox, .rect = {400, 130, 480, 144}, .text = "Preview",
         .field = tapestry_field::preview, .field_kind = kKitFieldBool, .notify = kKitNotifyApply},
    SETTING(34, 10, 70, 190, 84, "Fill [R]", fill),
    SETTING(35, 10, 87, 190, 101, "Stroke [R]", stroke),
    SETTING(39, 10, 104, 190, 118, "Width [R]", width),
    SETTING(37, 10, 121, 190, 135, "Opacity [R]", opacity),
    SETTING(38, 10, 138, 190, 152, "Blend [R]", blend),
    SETTING(40, 10, 155, 190, 169, "Link scale", link_scale),
    SETTING(41, 10, 172, 190, 186, "Drop shadow", drop_shadow),
    SETTING(kShadowDirectionItem, 10, 189, 190, 203, "Shadow direction [R]", shadow_direction),
    SETTING(kShadowOpacityItem, 10, 206, 190, 220, "Shadow opacity [R]", shadow_opacity),
    SETTING(kHalfFillShadowItem, 10, 223, 190, 237, "Half fill shadow", half_fill_shadow),
    SETTING(kShadowScalingItem, 10, 240, 190, 254, "Shadow scaling [R]", shadow_scaling),
    SETTING(kScaleRotationRandomItem, 200, 70, 370, 84, "Scale/rotation [R]", scale_rotation_random),
    SETTING(31, 200, 87, 370, 101, "Selected center", selected_center),
    SETTING(32, 200, 104, 370, 118, "Layer", layer),
    SETTING(33, 200, 121, 370, 135, "Delete original", delete_original),
    SETTING(36, 200, 138, 370, 152, "Warp [R]", warp),
    SETTING(46, 200, 155, 370, 169, "View Limit", view_limit),
    SETTING(47, 200, 172, 370, 186, "Fill swatches [R]", fill_swatches),
    SETTING(48, 200, 189, 370, 203, "Stroke swatches [R]", stroke_swatches),
    SETTING(49, 200, 206, 370, 220, "Create [R]", create_random),
    SETTING(50, 200, 223, 370, 237, "Basic pattern", basic_pattern),
    // The apply notifier does not read the preset back: the presets
    // notifier keeps it.
    FIXED(kPresetsItem, kKitPresetsPopup, 400, 155, 480, 175, nullptr, kKitNotifyPresets),
    {.id = kLayoutItem, .type = kKitPopup, .rect = {10, 70, 200, 90}, .field = tapestry_field::layout,
         .field_kind = kKitFieldPopup, .notify = kKitNotifyApply, .page = kTypePage},
    DRAG(110, 250, 70, 270, 90, kTexturePage, kCopiesItem, kKitDragIntTrunc, kKitAxisX, 1.0f, kMinusFifth),
    DRAG(111, 250, 92, 270, 112, kTexturePage, kScaleHorizontalLowItem, kKitDragRealScale, kKitAxisX, 0.0f, kThird),
    DRAG(112, 350, 92, 370, 112, kTexturePage, kScaleHorizontalItem, kKitDragRealScale, kKitAxisX, 0.0f, kThird),
    DRAG(113, 250, 114, 270, 134, kTexturePage, kScaleVerticalLowItem, kKitDragRealScale, kKitAxisY, 0.0f, kThird),
    DRAG(114, 350, 114, 370, 134, kTexturePage, kScaleVerticalItem, kKitDragRealScale, kKitAxisY, 0.0f, kThird),
    DRAG(115, 250, 136, 270, 156, kTexturePage, kRotationLowItem, kKitDragViewAngle, kKitAxisX, 0.0f, 0.0f),
    DRAG(116, 350, 136, 370, 156, kTexturePage, kRotationItem, kKitDragViewAngle, kKitAxisX, 0.0f, 0.0f),
    DRAG(117, 250, 100, 270, 120, kTypePage, kMidpointHorizontalItem, kKitDragRealScale, kKitAxisX, 0.0f, kFifth),
    DRAG(118, 350, 100, 370, 120, kTypePage, kMidpointVerticalItem, kKitDragRealScale, kKitAxisY, 0.0f, kFifth),
    DRAG(119, 250, 70, 270, 90, kDensityPage, kScaleEdgeItem, kKitDragRealScale, kKitAxisX, 0.0f, kFifth),
    DRAG(120, 350, 70, 370, 90, kDensityPage, kScaleCenterItem, kKitDragRealScale, kKitAxisX, 0.0f, kFifth),
    DRAG(121, 250, 122, 270, 142, kDensityPage, kFillEdgeItem, kKitDragRealScale, kKitAxisX, 0.0f, kFifth),
    DRAG(122, 350, 122, 370, 142, kDensityPage, kFillCenterItem, kKitDragRealScale, kKitAxisX, 0.0f, kFifth),
    FIXED(kADMOKItem, kKitTextButton, 400, 10, 480, 30, "OK", kKitNotifyOK),
    FIXED(kADMCancelItem, kKitTextButton, 400, 40, 480, 60, "Cancel", kKitNotifyNone),
    FIXED(60, kKitTextButton, 400, 70, 480, 90, "Shuffle", kKitNotifyApply),
    FIXED(61, kKitTextButton, 400, 100, 480, 120, "Tumble", kKitNotifyTumble),
    FIXED(kTextureButton, kKitPageButton, 10, 5, 60, 35, nullptr, kKitNotifyPage),
    FIXED(kTypeButton, kKitPageButton, 80, 5, 130, 35, nullptr, kKitNotifyPage),
    FIXED(kDensityButton, kKitPageButton, 150, 5, 200, 35, nullptr, kKitNotifyPage),
    FIXED(kSettingsButton, kKitPageButton, 220, 5, 270, 35, nullptr, kKitNotifyPage),
    FIXED(kTextureCaption, kKitLabel, 10, 40, 79, 55, "Texture", kKitNotifyNone),
    FIXED(kTypeCaption, kKitLabel, 80, 40, 149, 55, "Type", kKitNotifyNone),
    FIXED(kDensityCaption, kKitLabel, 160, 40, 219, 55, "Density", kKitNotifyNone),
    FIXED(kSettingsCaption, kKitLabel, 225, 40, 300, 55, "Settings", kKitNotifyNone),
};

// Each page: its button, its caption and the value item the kit notifies
// (then the button) after a notifier changed values.
const KShellPage kPages[] = {
    {kTextureButton, kTextureCaption, kCopiesItem},
    {kTypeButton, kTypeCaption, kMidpointHorizontalItem},
    {kDensityButton, kDensityCaption, kFillEdgeItem},
    {kSettingsButton, kSettingsCaption, kScaleRotationRandomItem},
};

// The popups in the order they are filled: layouts, then presets.
const KShellPopup kPopups[] = {
    {kLayoutItem, kTapestryLayoutNames, kTapestryLayoutCount, tapestry_field::layout},
    {kPresetsItem, kTapestryPresetNames, kTapestryPresetCount, tapestry_field::preset},
};

#undef REAL
#undef LABEL
#undef SETTING
#undef DRAG
#undef FIXED

// The shadow options mean nothing without a shadow; the low boxes of scale
// and rotation only bound a random range.
void enable_rules(KADMDialog dialog, const void* block) {
    const TapestryParameters* p = static_cast<const TapestryParameters*>(block);
    const int32_t shadow_options[4] = {kShadowDirectionItem, kShadowOpacityItem, kShadowScalingItem,
                                       kHalfFillShadowItem};
    shell_enable_shadow_options(dialog, shadow_options, p->drop_shadow);
    const int32_t low_boxes[3] = {kRotationLowItem, kScaleHorizontalLowItem, kScaleVerticalLowItem};
    for (int32_t id : low_boxes) shell_enable_item(dialog, id, p->scale_rotation_random);
}

}  // namespace

const KShellDialog kTapestryDialog = {
    .width = 490,
    .height = 260,
    .items = kItems,
    .item_count = static_cast<int32_t>(sizeof kItems / sizeof kItems[0]),
    .presets = kTapestryPresetNames,
    .preset_count = kTapestryPresetCount,
    .preview_item = kPreviewItem,
    .preview_field = tapestry_field::preview,
    .preset_field = tapestry_field::preset,
    .view_zoom_field = tapestry_field::view_zoom,
    .page_field = tapestry_field::page,
    .bounds_field = tapestry_field::dialog_left,
    .refresh_item = kCopiesItem,
    .pages = kPages,
    .page_count = static_cast<int32_t>(sizeof kPages / sizeof kPages[0]),
    .apply_preset = tapestry_apply_preset,
    .tumble = tapestry_tumble,
    .enable_rules = enable_rules,
    .popups = kPopups,
    .popup_count = static_cast<int32_t>(sizeof kPopups / sizeof kPopups[0]),
};
