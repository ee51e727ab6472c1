// ziggurat_dialog.cpp: the settings dialog of TK57_Ziggurat as a table for
// the dialog kit: three pages ("Base", "Floors", "Settings") chosen with
// picture buttons, the two spacing-rule popups, the drag buttons' formulas
// and the enable rules of the shadow options and of the linked floor gap.
#include "filters/ziggurat/ziggurat_dialog.h"

#include "filters/ziggurat/ziggurat_parameters.h"

namespace {

// Item ids.
enum {
    kPreviewItem = 3,
    kBlocksItem = 5,
    kBlockGapItem = 6,
    kReduceItem = 7,
    kFloorGapItem = 8,
    kViewZoomItem = 9,
    kBlockMethodItem = 20,
    kFloorMethodItem = 21,
    kPresetsItem = 22,
    kFirstSettingItem = 30,
    kShadowDirectionItem = 41,
    kShadowOpacityItem = 42,
    kHalfFillShadowItem = 43,
    kShadowScalingItem = 44,
    kBaseButton = 60,
    kFloorsButton = 61,
    kSettingsButton = 62,
    kBaseCaption = 63,
    kFloorsCaption = 64,
    kSettingsCaption = 65
};

// Pages of the dialog.
enum { kBasePage = 1, kFloorsPage = 2, kSettingsPage = 3 };

// A check box of the settings page.
#define SETTING(id_, l, t, r, b, text_, member)                                                      \
    {.id = (id_), .type = kKitCheckBox, .rect = {(l), (t), (r), (b)}, .text = (text_),                  \
     .field = ziggurat_field::member, .field_kind = kKitFieldBool, .notify = kKitNotifyApply, .page = kSettingsPage}
// A picture button that drags the value of spin edit `drives_`.
#define DRAG(id_, l, t, r, b, page_, drives_, form, axis, a, bb)                                      \
    {.id = (id_), .type = kKitDragButton, .rect = {(l), (t), (r), (b)}, .page = (page_), .drives = (drives_), \
     .drag_form = (form), .drag_axis = (axis), .drag_a = (a), .drag_b = (bb)}
// A text or picture item on every page with no field.
#define FIXED(id_, type_, l, t, r, b, text_, notify_) \
    {.id = (id_), .type = (type_), .rect = {(l), (t), (r), (b)}, .text = (text_), .notify = (notify_)}

constexpr KReal kThird = 0.33333334f;
constexpr KReal kTenth = -0.1f;

const KShellItem kItems[] = {
    {.id = kBlocksItem, .type = kKitIntSpinEdit, .rect = {180, 70, 240, 90}, .min = 1, .max = 100,
         .field = ziggurat_field::blocks, .field_kind = kKitFieldInt, .notify = kKitNotifyApply, .page = kBasePage},
    {.id = kBlockGapItem, .type = kKitRealSpinEdit, .rect = {180, 92, 240, 112}, .min = -1000, .max = 1000,
         .precision = 2, .field = ziggurat_field::block_gap, .field_kind = kKitFieldReal, .notify = kKitNotifyApply,
         .page = kBasePage},
    {.id = kViewZoomItem, .type = kKitViewZoomSpinEdit, .rect = {340, 195, 400, 215}, .min = 1, .max = 500,
         .precision = 2, .notify = kKitNotifyViewZoom},
    {.id = kReduceItem, .type = kKitIntSpinEdit, .rect = {180, 70, 240, 90}, .min = 1, .max = 50,
         .field = ziggurat_field::reduce, .field_kind = kKitFieldInt, .notify = kKitNotifyApply, .page = kFloorsPage},
    {.id = kFloorGapItem, .type = kKitRealSpinEdit, .rect = {180, 92, 240, 112}, .min = -1000, .max = 1000,
         .precision = 2, .field = ziggurat_field::floor_gap, .field_kind = kKitFieldReal, .notify = kKitNotifyApply,
         .page = kFloorsPage},
    {.id = 70, .type = kKitLabel, .rect = {10, 70, 178, 90}, .text = "Blocks", .page = kBasePage},
    {.id = 72, .type = kKitLabel, .rect = {10, 70, 178, 90}, .text = "Reduce", .page = kFloorsPage},
    {.id = kPreviewItem, .type = kKitCheckBox, .rect = {320, 130, 400, 144}, .text = "Preview",
         .field = ziggurat_field::preview, .field_kind = kKitFieldBool, .notify = kKitNotifyApply},
    SETTING(30, 10, 70, 160, 84, "Fill [R]", fill),
    SETTING(31, 10, 87, 160, 101, "Stroke [R]", stroke),
    SETTING(32, 10, 104, 160, 118, "Width [R]", width),
    SETTING(33, 10, 121, 160, 135, "Opacity [R]", opacity),
    SETTING(34, 10, 138, 160, 152, "Blend [R]", blend),
    SETTING(37, 10, 155, 160, 169, "Link gap", link_gap),
    SETTING(38, 10, 172, 160, 186, "Fill swatches [R]", fill_swatches),
    SETTING(39, 10, 189, 160, 203, "Stroke swatches [R]", stroke_swatches),
    SETTING(35, 161, 70, 310, 84, "Warp [R]", warp),
    SETTING(36, 161, 87, 310, 101, "Alternate", alternate),
    SETTING(40, 161, 104, 310, 118, "Drop shadow", drop_shadow),
    SETTING(kShadowDirectionItem, 161, 121, 310, 135, "Shadow direction [R]", shadow_direction),
    SETTING(kShadowOpacityItem, 161, 138, 310, 152, "Shadow opacity [R]", shadow_opacity),
    SETTING(kHalfFillShadowItem, 161, 155, 310, 169, "Half fill shadow", half_fill_shadow),
    SETTING(kShadowScalingItem, 161, 172, 310, 186, "Shadow scaling [R]", shadow_scaling),
    FIXED(kADMOKItem, kKitTextButton, 320, 10, 400, 30, "OK", kKitNotifyOK),
    FIXED(kADMCancelItem, kKitTextButton, 320, 40, 400, 60, "Cancel", kKitNotifyNone),
    FIXED(50, kKitTextButton, 320, 70, 400, 90, "Shuffle", kKitNotifyApply),
    FIXED(51, kKitTextButton, 320, 100, 400, 120, "Tumble", kKitNotifyTumble),
    // The apply notifier does not read the preset back: the presets
    // notifier keeps it.
    FIXED(kPresetsItem, kKitPresetsPopup, 320, 155, 400, 175, nullptr, kKitNotifyPresets),
    {.id = kBlockMethodItem, .type = kKitPopup, .rect = {10, 92, 178, 112}, .field = ziggurat_field::block_gap_method,
         .field_kind = kKitFieldPopup, .notify = kKitNotifyApply, .page = kBasePage},
    {.id = kFloorMethodItem, .type = kKitPopup, .rect = {10, 92, 178, 112}, .field = ziggurat_field::floor_gap_method,
         .field_kind = kKitFieldPopup, .notify = kKitNotifyApply, .page = kFloorsPage},
    DRAG(90, 250, 70, 270, 90, kBasePage, kBlocksItem, kKitDragIntTrunc, kKitAxisX, 1.0f, kTenth),
    DRAG(91, 250, 92, 270, 112, kBasePage, kBlockGapItem, kKitDragRealScale, kKitAxisX, 0.0f, kThird),
    DRAG(92, 250, 70, 270, 90, kFloorsPage, kReduceItem, kKitDragIntTrunc, kKitAxisY, 1.0f, kTenth),
    DRAG(93, 250, 92, 270, 112, kFloorsPage, kFloorGapItem, kKitDragRealScale, kKitAxisY, 0.0f, kThird),
    FIXED(kBaseButton, kKitPageButton, 10, 5, 60, 35, nullptr, kKitNotifyPage),
    FIXED(kFloorsButton, kKitPageButton, 80, 5, 130, 35, nullptr, kKitNotifyPage),
    FIXED(kSettingsButton, kKitPageButton, 150, 5, 200, 35, nullptr, kKitNotifyPage),
    FIXED(kBaseCaption, kKitLabel, 17, 40, 77, 55, "Base", kKitNotifyNone),
    FIXED(kFloorsCaption, kKitLabel, 83, 40, 149, 55, "Floors", kKitNotifyNone),
    FIXED(kSettingsCaption, kKitLabel, 155, 40, 230, 55, "Settings", kKitNotifyNone),
};

// Each page: its button, its caption and the first value item, which the
// kit notifies (then the button) after a notifier changed values.
const KShellPage kPages[] = {
    {kBaseButton, kBaseCaption, kBlocksItem},
    {kFloorsButton, kFloorsCaption, kReduceItem},
    {kSettingsButton, kSettingsCaption, kFirstSettingItem},
};

// The popups in the order they are filled: floor rules, block rules,
// presets.
const KShellPopup kPopups[] = {
    {kFloorMethodItem, kZigguratFloorMethodNames, kZigguratMethodCount, ziggurat_field::floor_gap_method},
    {kBlockMethodItem, kZigguratBlockMethodNames, kZigguratMethodCount, ziggurat_field::block_gap_method},
    {kPresetsItem, kZigguratPresetNames, kZigguratPresetCount, ziggurat_field::preset},
};

#undef SETTING
#undef DRAG
#undef FIXED

// The shadow options mean nothing without a shadow; with the gap linked the
// floors take the block rule and gap, so the floor ones are not used.
void enable_rules(KADMDialog dialog, const void* block) {
    const ZigguratParameters* p = static_cast<const ZigguratParameters*>(block);
    const int32_t shadow_options[4] = {kShadowDirectionItem, kShadowOpacityItem, kShadowScalingItem,
                                       kHalfFillShadowItem};
    shell_enable_shadow_options(dialog, shadow_options, p->drop_shadow);
    const KBool own_floor_gap = p->link_gap != 1 ? 1 : 0;
    shell_enable_item(dialog, kFloorMethodItem, own_floor_gap);
    shell_enable_item(dialog, kFloorGapItem, own_floor_gap);
}

}  // namespace

const KShellDialog kZigguratDialog = {
    .width = 410,
    .height = 220,
    .items = kItems,
    .item_count = static_cast<int32_t>(sizeof kItems / sizeof kItems[0]),
    .presets = kZigguratPresetNames,
    .preset_count = kZigguratPresetCount,
    .preview_item = kPreviewItem,
    .preview_field = ziggurat_field::preview,
    .preset_field = ziggurat_field::preset,
    .view_zoom_field = ziggurat_field::view_zoom,
    .page_field = ziggurat_field::page,
    .bounds_field = ziggurat_field::dialog_left,
    .refresh_item = kBlocksItem,
    .pages = kPages,
    .page_count = static_cast<int32_t>(sizeof kPages / sizeof kPages[0]),
    .apply_preset = ziggurat_apply_preset,
    .tumble = ziggurat_tumble,
    .enable_rules = enable_rules,
    .popups = kPopups,
    .popup_count = static_cast<int32_t>(sizeof kPopups / sizeof kPopups[0]),
};
