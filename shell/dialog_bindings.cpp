// dialog_bindings.cpp: checks that a dialog table binds every item to a
// field of the type its value has (spin edits to int or real fields, check
// boxes to bool fields, popups to int fields), so that a table and its block
// can never disagree unnoticed: the shell refuses a block whose dialog does.
// Also lists the range each binding holds its field to.
#include "shell/dialog_kit.h"
#include "shell/field_list.h"

namespace {

bool field_is(const KShellField* fields, int32_t count, int32_t index, int32_t type) {
    return index >= 0 && index < count && fields[index].type == type;
}

// The field type an item's value kind needs; -1 for an item without a field.
int32_t type_for_kind(int32_t kind) {
    switch (kind) {
        case kKitFieldInt:
        case kKitFieldPopup: return kShellFieldTypeInt;
        case kKitFieldReal: return kShellFieldTypeReal;
        case kKitFieldBool: return kShellFieldTypeBool;
        default: return -1;
    }
}

// The value kind an item type can show; kKitFieldNone where any is fine.
int32_t kind_for_item_type(int32_t type) {
    switch (type) {
        case kKitIntSpinEdit: return kKitFieldInt;
        case kKitRealSpinEdit: return kKitFieldReal;
        case kKitCheckBox: return kKitFieldBool;
        case kKitPopup: return kKitFieldPopup;
        default: return kKitFieldNone;
    }
}

bool item_agrees(const KShellItem& item, const KShellField* fields, int32_t count) {
    if (!shell_item_has_field(&item)) return true;  // no field: the item's value is the filter's own business
    const int32_t needed = kind_for_item_type(item.type);
    if (needed != kKitFieldNone && needed != item.field_kind) return false;
    return field_is(fields, count, item.field, type_for_kind(item.field_kind));
}

bool roles_agree(const KShellDialog& d, const KShellField* fields, int32_t count) {
    bool ok = field_is(fields, count, d.preview_field, kShellFieldTypeBool) &&
              field_is(fields, count, d.preset_field, kShellFieldTypeInt) &&
              field_is(fields, count, d.view_zoom_field, kShellFieldTypeReal) &&
              field_is(fields, count, d.page_field, kShellFieldTypeInt) &&
              field_is(fields, count, d.bounds_field + 4, kShellFieldTypeBool);
    for (int32_t i = 0; i < 4; ++i) ok = ok && field_is(fields, count, d.bounds_field + i, kShellFieldTypeInt);
    for (int32_t i = 0; i < d.popup_count; ++i) {
        ok = ok && field_is(fields, count, d.popups[i].field, kShellFieldTypeInt);
    }
    return ok;
}

}  // namespace

int32_t shell_dialog_first_unbound(const KShellDialog* dialog, const KShellField* fields, int32_t field_count) {
    if (!roles_agree(*dialog, fields, field_count)) return dialog->item_count;
    for (int32_t i = 0; i < dialog->item_count; ++i) {
        if (!item_agrees(dialog->items[i], fields, field_count)) return i;
    }
    return -1;
}

void shell_dialog_field_ranges(const KShellDialog* dialog, KShellRangeSink sink, void* context) {
    for (int32_t i = 0; i < dialog->item_count; ++i) {
        const KShellItem& item = dialog->items[i];
        if (item.type == kKitViewZoomSpinEdit) {
            sink(context, {dialog->view_zoom_field, KSHELL_VIEW_ZOOM_MIN, KSHELL_VIEW_ZOOM_MAX});
        } else if ((item.type == kKitIntSpinEdit || item.type == kKitRealSpinEdit) && shell_item_has_field(&item)) {
            sink(context, {item.field, item.min, item.max});
        }
    }
    for (int32_t i = 0; i < dialog->popup_count; ++i) {
        const KShellPopup& popup = dialog->popups[i];
        if (popup.entry_count > 0) sink(context, {popup.field, 0, static_cast<KReal>(popup.entry_count - 1)});
    }
    if (dialog->hook_ranges != nullptr) dialog->hook_ranges(sink, context);
}
