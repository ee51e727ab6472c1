// wanderlust_dialog.cpp: the settings dialog of TK57_Wanderlust as a table
// for the dialog kit: one page, refresh item 4 (copies), the enable rule of
// the vertical jitter and the four drag buttons' formulas.
#include "filters/wanderlust/wanderlust_dialog.h"

#include "filters/wanderlust/wanderlust_parameters.h"

namespace {

// Item ids.
enum {
    // kPreviewItem, kCopiesItem and kPresetsItem are also named in kWanderlustDialog, and the four
    // spin-edit ids are the drives targets of drag buttons 40 to 43; the other plain ids are
    // written inline in kItems.
    kPreviewItem = 3,
    kCopiesItem = 4,
    kJitterXItem = 5,
    kJitterYItem = 6,
    kViewZoomItem = 7,
    kScaleStepItem = 8,
    kPresetsItem = 19
};

// Items bind to the block only through .field with .field_kind, so each index must agree with how
// the parameter code types it: copies int, jitters and scale step real, check boxes bool. Labels,
// buttons and the view-zoom edit name no field; the zoom edit reaches view_zoom through
// kWanderlustDialog's view_zoom_field. Min and max bound each spin edit, such as 3 to 2000 copies,
// and each drag button drives the item in .drives along its axis, only the vertical jitter's along
// Y.
const KShellItem kItems[] = {
    {.id = kCopiesItem, .type = kKitIntSpinEdit, .rect = {180, 20, 240, 40}, .min = 3, .max = 2000,
         .field = wanderlust_field::copies, .field_kind = kKitFieldInt, .notify = kKitNotifyApply},
    {.id = kJitterXItem, .type = kKitRealSpinEdit, .rect = {180, 42, 240, 62}, .min = -200, .max = 200,
         .precision = 2, .field = wanderlust_field::jitter_x, .field_kind = kKitFieldReal, .notify = kKitNotifyApply},
    {.id = kJitterYItem, .type = kKitRealSpinEdit, .rect = {280, 42, 340, 62}, .min = -200, .max = 200,
         .precision = 2, .field = wanderlust_field::jitter_y, .field_kind = kKitFieldReal, .notify = kKitNotifyApply},
    {.id = kScaleStepItem, .type = kKitRealSpinEdit, .rect = {180, 64, 240, 84}, .min = -130, .max = 130,
         .precision = 2, .field = wanderlust_field::scale_step, .field_kind = kKitFieldReal,
         .notify = kKitNotifyApply},
    {.id = kViewZoomItem, .type = kKitViewZoomSpinEdit, .rect = {420, 195, 480, 215}, .min = 1, .max = 500,
         .precision = 2, .notify = kKitNotifyViewZoom},
    {.id = 30, .type = kKitLabel, .rect = {10, 20, 148, 40}, .text = "Number of copies"},
    {.id = 31, .type = kKitLabel, .rect = {10, 42, 148, 62}, .text = "Jitter (p)"},
    {.id = 32, .type = kKitLabel, .rect = {10, 64, 148, 84}, .text = "Scale/copies (%)"},
    {.id = kPreviewItem, .type = kKitCheckBox, .rect = {400, 130, 480, 144}, .text = "Preview",
         .field = wanderlust_field::preview, .field_kind = kKitFieldBool, .notify = kKitNotifyApply},
    {.id = 10, .type = kKitCheckBox, .rect = {10, 90, 340, 104}, .text = "Fill [R]",
         .field = wanderlust_field::random_fill_colour, .field_kind = kKitFieldBool, .notify = kKitNotifyApply},
    {.id = 11, .type = kKitCheckBox, .rect = {10, 107, 340, 121}, .text = "Stroke [R]",
         .field = wanderlust_field::random_stroke_colour, .field_kind = kKitFieldBool, .notify = kKitNotifyApply},
    {.id = 12, .type = kKitCheckBox, .rect = {10, 124, 340, 138}, .text = "Width [R]",
         .field = wanderlust_field::random_width, .field_kind = kKitFieldBool, .notify = kKitNotifyApply},
    {.id = 13, .type = kKitCheckBox, .rect = {10, 141, 340, 155}, .text = "Fill swatches [R]",
         .field = wanderlust_field::random_fill_swatch, .field_kind = kKitFieldBool, .notify = kKitNotifyApply},
    {.id = 14, .type = kKitCheckBox, .rect = {10, 158, 340, 172}, .text = "Stroke swatches [R]",
         .field = wanderlust_field::random_stroke_swatch, .field_kind = kKitFieldBool, .notify = kKitNotifyApply},
    {.id = 15, .type = kKitCheckBox, .rect = {10, 175, 340, 189}, .text = "Direction [R]",
         .field = wanderlust_field::random_direction, .field_kind = kKitFieldBool, .notify = kKitNotifyApply},
    {.id = 16, .type = kKitCheckBox, .rect = {10, 192, 340, 206}, .text = "Basic pattern",
         .field = wanderlust_field::basic_pattern, .field_kind = kKitFieldBool, .notify = kKitNotifyApply},
    // The apply notifier does not read the preset back: the presets
    // notifier keeps it.
    {.id = kPresetsItem, .type = kKitPresetsPopup, .rect = {400, 155, 480, 175}, .notify = kKitNotifyPresets},
    {.id = 40, .type = kKitDragButton, .rect = {250, 20, 270, 40}, .drives = kCopiesItem,
         .drag_form = kKitDragIntTrunc, .drag_axis = kKitAxisX, .drag_a = 3.0f, .drag_b = -0.16666667f},
    {.id = 41, .type = kKitDragButton, .rect = {250, 42, 270, 62}, .drives = kJitterXItem,
         .drag_form = kKitDragRealOffset, .drag_axis = kKitAxisX, .drag_a = -50.0f, .drag_b = -0.33333334f},
    {.id = 42, .type = kKitDragButton, .rect = {350, 42, 370, 62}, .drives = kJitterYItem,
         .drag_form = kKitDragRealOffset, .drag_axis = kKitAxisY, .drag_a = -50.0f, .drag_b = -0.33333334f},
    {.id = 43, .type = kKitDragButton, .rect = {250, 64, 270, 84}, .drives = kScaleStepItem,
         .drag_form = kKitDragRealScale, .drag_axis = kKitAxisX, .drag_b = 0.33333334f},
    {.id = kADMOKItem, .type = kKitTextButton, .rect = {400, 10, 480, 30}, .text = "OK", .notify = kKitNotifyOK},
    {.id = kADMCancelItem, .type = kKitTextButton, .rect = {400, 40, 480, 60}, .text = "Cancel"},
    {.id = 20, .type = kKitTextButton, .rect = {400, 70, 480, 90}, .text = "Shuffle", .notify = kKitNotifyApply},
    {.id = 21, .type = kKitTextButton, .rect = {400, 100, 480, 120}, .text = "Tumble", .notify = kKitNotifyTumble},
};


// The generation ignores the vertical jitter while the direction is random.
void enable_rules(KADMDialog dialog, const void* block) {
    const WanderlustParameters* p = static_cast<const WanderlustParameters*>(block);
    // Only a random_direction of exactly 0 enables item 6, while make_chains tests for 1; with 1
    // it sets the vertical step to a draw times the already drawn horizontal step, so draws 0.5
    // and 0.4 on a jitter_x of 30 give step_x 15 and step_y 6.
    shell_enable_item(dialog, kJitterYItem, p->random_direction == 0 ? 1 : 0);
}

}  // namespace

// The 490 by 220 frame holds every item rect, the widest reaching 480 and the lowest 215. Preview,
// preset, view zoom, page and bounds are tied to block fields by index, refresh_item is the copies
// spin edit, and the preset, Tumble and enable hooks are the Wanderlust functions.
const KShellDialog kWanderlustDialog = {
    .width = 490,
    .height = 220,
    .items = kItems,
    .item_count = static_cast<int32_t>(sizeof kItems / sizeof kItems[0]),
    .presets = kWanderlustPresetNames,
    .preset_count = kWanderlustPresetCount,
    .preview_item = kPreviewItem,
    .preview_field = wanderlust_field::preview,
    .preset_field = wanderlust_field::preset,
    .view_zoom_field = wanderlust_field::view_zoom,
    .page_field = wanderlust_field::page,
    .bounds_field = wanderlust_field::dialog_left,
    .refresh_item = kCopiesItem,
    .apply_preset = wanderlust_apply_preset,
    .tumble = wanderlust_tumble,
    .enable_rules = enable_rules,
};
