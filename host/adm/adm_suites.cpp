// adm_suites.cpp: the eight ADM suites: "ADM Basic Suite" 2, "ADM Dialog
// Suite" 3, "ADM Item Suite" 4, "ADM Icon Suite" 1, "ADM Notifier Suite" 1,
// "ADM List Suite" 1, "ADM Entry Suite" 2 and "ADM Tracker Suite" 1.
//
// Each function checks its handles and output pointers through the dialog
// manager and answers kBadParameterErr for a null, stale or foreign one.
#include <cmath>
#include <cstring>
#include <string>

#include "adm.h"
#include "host/adm/dialog_manager.hpp"
#include "host/core/call_guard.hpp"
#include "host/plugins/resources.hpp"

namespace kestrel::host {
namespace {

DialogManager& adm(Host& host) { return host.dialogs(); }

// Copy text into a caller's buffer of max_len bytes, cut to fit, zero-ended.
void copy_text(const std::string& text, char* out, std::int32_t max_len) {
    // A null buffer is refused before anything is written.
    require(out, "output text");
    // A length of zero or less leaves no byte even for the terminator, so it fails with
    // kBadParameterErr instead of writing.
    if (max_len <= 0) fail(kBadParameterErr, "no room for the text");
    // One byte is kept for the terminator: with max_len 4, "Cancel" becomes "Can" followed by a
    // zero, and with max_len 1 only the zero is written.
    const std::size_t n = std::min(text.size(), static_cast<std::size_t>(max_len) - 1);
    std::memcpy(out, text.data(), n);
    out[n] = '\0';
}

// Turns a plug-in real into a double, refusing NaN and both infinities with kBadParameterErr, so
// no such value reaches an item's value, minimum or maximum.
double finite_real(KReal v) {
    if (!std::isfinite(v)) fail(kBadParameterErr, "value is not a finite number");
    return static_cast<double>(v);
}

// ---- ADM Basic Suite ----------------------------------------------------

KResult basic_get_indexed_string(KPluginRef self, int32_t list_id, int32_t index, char* out_text, int32_t max_len) {
    // Answers the string at index in the indexed list list_id of the resources found for self, cut
    // to max_len. A bad length or a negative index returns kBadParameterErr directly, before the
    // resources are looked up.
    return KESTREL_HOST_CALL("ADM Basic Suite/get_indexed_string", [&](Host& host) {
        require(out_text, "output text");
        if (max_len <= 0 || index < 0) return kBadParameterErr;
        copy_text(adm(host).resources_of(self).indexed_string(list_id, index), out_text, max_len);
        return kNoErr;
    });
}

// The text is only added to the manager's alert list, in order; nothing is shown and nothing waits
// for a reply.
KResult basic_error_alert(const char* text) {
    return KESTREL_HOST_CALL("ADM Basic Suite/error_alert", [&](Host& host) {
        require(text, "alert text");
        adm(host).add_alert(text);
        return kNoErr;
    });
}

// ---- ADM Dialog Suite ---------------------------------------------------

KResult dialog_modal(KPluginRef self, const char* name, int32_t resource_id, int32_t style, KADMDialogInitProc init,
                     void* user_data, int32_t* out_item) {
    (void)style;  // headless: every style runs the same way
    // Runs the dialog to its end before returning. *out_item gets the item id it ended with. The
    // result is what the init proc answered, so a failing init proc gives its own error, with the
    // dialog ended as Cancel.
    return KESTREL_HOST_CALL("ADM Dialog Suite/modal", [&](Host& host) {
        require(name, "dialog name");
        require(out_item, "output item");
        KResult init_result = kNoErr;
        *out_item = adm(host).run_modal(self, name, resource_id, init, user_data, init_result);
        return init_result;
    });
}

// Answers the user_data pointer that the modal call opening this dialog was given, unchanged.
KResult dialog_get_user_data(KADMDialog dialog, void** out_user_data) {
    return KESTREL_HOST_CALL("ADM Dialog Suite/get_user_data", [&](Host& host) {
        require(out_user_data, "output user data");
        *out_user_data = adm(host).dialog(dialog).user_data;
        return kNoErr;
    });
}

// An unknown item id is not an error: *out_item is set to null and the call answers kNoErr.
KResult dialog_get_item(KADMDialog dialog, int32_t item_id, KADMItem* out_item) {
    return KESTREL_HOST_CALL("ADM Dialog Suite/get_item", [&](Host& host) {
        require(out_item, "output item");
        Item* item = adm(host).dialog(dialog).find_item(item_id);
        *out_item = item != nullptr ? item->handle : nullptr;
        return kNoErr;
    });
}

// The dialog handle is checked before the type name is mapped to a kind. An unknown type name
// answers kBadParameterErr and leaves *out_item untouched. The new item's handles stay valid until
// its dialog closes.
KResult dialog_create_item(KADMDialog dialog, int32_t item_id, const char* type_name, const KIntRect* rect,
                           KADMItem* out_item) {
    return KESTREL_HOST_CALL("ADM Dialog Suite/create_item", [&](Host& host) {
        require(type_name, "type name");
        require(rect, "rectangle");
        require(out_item, "output item");
        Dialog& d = adm(host).dialog(dialog);
        const auto kind = item_kind_from_type_name(type_name);
        if (!kind) return kBadParameterErr;
        *out_item = adm(host).create_item(d, item_id, *kind, *rect).handle;
        return kNoErr;
    });
}

KResult dialog_get_bounds_rect(KADMDialog dialog, KIntRect* out_rect) {
    return KESTREL_HOST_CALL("ADM Dialog Suite/get_bounds_rect", [&](Host& host) {
        require(out_rect, "output rectangle");
        *out_rect = adm(host).dialog(dialog).bounds;
        return kNoErr;
    });
}

KResult dialog_set_bounds_rect(KADMDialog dialog, const KIntRect* rect) {
    return KESTREL_HOST_CALL("ADM Dialog Suite/set_bounds_rect", [&](Host& host) {
        require(rect, "rectangle");
        Dialog& d = adm(host).dialog(dialog);
        // A rectangle of zero width or height is accepted; only inverted ones are refused. The
        // dialog handle was checked first, so a stale handle is reported even when the rectangle
        // is also bad.
        if (rect->right < rect->left || rect->bottom < rect->top) return kBadParameterErr;
        // Each of the four edges must lie between -2 and +2 times kMaxDialogCoordinate. Any one
        // edge outside refuses the whole rectangle and leaves the bounds as they were.
        for (const std::int32_t v : {rect->left, rect->top, rect->right, rect->bottom})
            if (v < -2 * kMaxDialogCoordinate || v > 2 * kMaxDialogCoordinate) return kBadParameterErr;
        d.bounds = *rect;
        return kNoErr;
    });
}

KResult dialog_set_size(KADMDialog dialog, int32_t width, int32_t height) {
    return KESTREL_HOST_CALL("ADM Dialog Suite/set_size", [&](Host& host) {
        Dialog& d = adm(host).dialog(dialog);
        // Width and height are each limited to 0..kMaxDialogCoordinate, checked after the dialog
        // handle.
        if (width < 0 || height < 0 || width > kMaxDialogCoordinate || height > kMaxDialogCoordinate)
            return kBadParameterErr;
        // The top-left corner stays put: bounds {100,100,300,250} with width 50 and height 40
        // become {100,100,150,140}.
        d.bounds.right = d.bounds.left + width;
        d.bounds.bottom = d.bounds.top + height;
        return kNoErr;
    });
}

KResult dialog_end_modal(KADMDialog dialog, int32_t item_id) {
    return KESTREL_HOST_CALL("ADM Dialog Suite/end_modal", [&](Host& host) {
        // Only marks the dialog ended; the modal call returns once control comes back to its loop.
        // A second end on the same dialog keeps the first result.
        adm(host).end_modal(adm(host).dialog(dialog), item_id);
        return kNoErr;
    });
}

// ---- ADM Item Suite -----------------------------------------------------

KResult item_set_notify_proc(KADMItem item, KADMItemNotifyProc proc) {
    // A null proc is stored as is. Notifications then fall back to the default, which ends the
    // dialog only for the OK and Cancel items.
    return KESTREL_HOST_CALL("ADM Item Suite/set_notify_proc", [&](Host& host) {
        adm(host).item(item).notify_proc = proc;
        return kNoErr;
    });
}

KResult item_default_notify(KADMItem item, KADMNotifier notifier) {
    // Both handles must be live, but only the item decides the outcome: the default ends the
    // dialog when the item is OK or Cancel and does nothing otherwise.
    return KESTREL_HOST_CALL("ADM Item Suite/default_notify", [&](Host& host) {
        Item& it = adm(host).item(item);
        adm(host).notifier(notifier);
        adm(host).default_notify(it);
        return kNoErr;
    });
}

KResult item_send_notify(KADMItem item, const char* notifier_name) {
    // Sends a notifier of the named type to the item through its notify proc or the default.
    // Plug-in code may run and re-enter the host before this returns. An empty name answers
    // kBadParameterErr, checked after the item.
    return KESTREL_HOST_CALL("ADM Item Suite/send_notify", [&](Host& host) {
        require(notifier_name, "notifier name");
        Item& it = adm(host).item(item);
        if (*notifier_name == '\0') return kBadParameterErr;
        adm(host).notify(it, notifier_name);
        return kNoErr;
    });
}

KResult item_set_track_proc(KADMItem item, KADMItemTrackProc proc) {
    return KESTREL_HOST_CALL("ADM Item Suite/set_track_proc", [&](Host& host) {
        adm(host).item(item).track_proc = proc;
        return kNoErr;
    });
}

KResult item_default_track(KADMItem item, KADMTracker tracker) {
    // Only validates both handles. A null tracker is accepted, because tracking() answers an idle
    // state for it instead of failing.
    return KESTREL_HOST_CALL("ADM Item Suite/default_track", [&](Host& host) {
        adm(host).item(item);
        adm(host).tracking(tracker);
        // Headless, the default tracking has nothing to draw or follow.
        return kNoErr;
    });
}

KResult item_get_dialog(KADMItem item, KADMDialog* out_dialog) {
    // Every item keeps a pointer to the dialog it was created in, so a live item always answers
    // its dialog's handle.
    return KESTREL_HOST_CALL("ADM Item Suite/get_dialog", [&](Host& host) {
        require(out_dialog, "output dialog");
        *out_dialog = adm(host).item(item).dialog->handle;
        return kNoErr;
    });
}

KResult item_get_list(KADMItem item, KADMList* out_list) {
    // Only popup list items get a list handle when created; for any other kind this answers null
    // with kNoErr.
    return KESTREL_HOST_CALL("ADM Item Suite/get_list", [&](Host& host) {
        require(out_list, "output list");
        *out_list = adm(host).item(item).list;
        return kNoErr;
    });
}

KResult item_get_id(KADMItem item, int32_t* out_id) {
    return KESTREL_HOST_CALL("ADM Item Suite/get_id", [&](Host& host) {
        require(out_id, "output id");
        *out_id = adm(host).item(item).id;
        return kNoErr;
    });
}

KResult item_show(KADMItem item, KBool show) {
    // Any nonzero KBool counts as true.
    return KESTREL_HOST_CALL("ADM Item Suite/show", [&](Host& host) {
        adm(host).item(item).visible = show != 0;
        return kNoErr;
    });
}

KResult item_enable(KADMItem item, KBool enable) {
    return KESTREL_HOST_CALL("ADM Item Suite/enable", [&](Host& host) {
        adm(host).item(item).enabled = enable != 0;
        return kNoErr;
    });
}

KResult item_set_text(KADMItem item, const char* text) {
    return KESTREL_HOST_CALL("ADM Item Suite/set_text", [&](Host& host) {
        // The text is copied into the item's string, so the caller's buffer may be freed
        // afterwards.
        require(text, "text");
        adm(host).item(item).text = text;
        return kNoErr;
    });
}

KResult item_get_text(KADMItem item, char* out_text, int32_t max_len) {
    return KESTREL_HOST_CALL("ADM Item Suite/get_text", [&](Host& host) {
        // The text is cut to max_len through copy_text, so a max_len of zero or less answers
        // kBadParameterErr.
        require(out_text, "output text");
        copy_text(adm(host).item(item).text, out_text, max_len);
        return kNoErr;
    });
}

KResult item_set_font(KADMItem item, int32_t font) {
    return KESTREL_HOST_CALL("ADM Item Suite/set_font", [&](Host& host) {
        adm(host).item(item).font = font;
        return kNoErr;
    });
}

KResult item_set_units(KADMItem item, int32_t units) {
    return KESTREL_HOST_CALL("ADM Item Suite/set_units", [&](Host& host) {
        adm(host).item(item).units = units;
        return kNoErr;
    });
}

KResult item_set_precision(KADMItem item, int32_t decimals) {
    return KESTREL_HOST_CALL("ADM Item Suite/set_precision", [&](Host& host) {
        // The item handle is checked first. Decimals outside 0..15 are refused and the old
        // precision is kept.
        Item& it = adm(host).item(item);
        if (decimals < 0 || decimals > 15) return kBadParameterErr;
        it.precision = decimals;
        return kNoErr;
    });
}

KResult item_get_boolean_value(KADMItem item, KBool* out_value) {
    return KESTREL_HOST_CALL("ADM Item Suite/get_boolean_value", [&](Host& host) {
        // Any nonzero stored value reads back as 1, so a stored 2.5 reads as true.
        require(out_value, "output value");
        *out_value = adm(host).item(item).value != 0 ? 1 : 0;
        return kNoErr;
    });
}

KResult item_set_boolean_value(KADMItem item, KBool value) {
    return KESTREL_HOST_CALL("ADM Item Suite/set_boolean_value", [&](Host& host) {
        // Stores exactly 0 or 1, whatever nonzero value the plug-in passed.
        adm(host).item(item).value = value != 0 ? 1 : 0;
        return kNoErr;
    });
}

KResult item_get_int_value(KADMItem item, int32_t* out_value) {
    return KESTREL_HOST_CALL("ADM Item Suite/get_int_value", [&](Host& host) {
        require(out_value, "output value");
        *out_value = adm(host).item(item).int_value();
        return kNoErr;
    });
}

KResult item_set_int_value(KADMItem item, int32_t value) {
    return KESTREL_HOST_CALL("ADM Item Suite/set_int_value", [&](Host& host) {
        adm(host).item(item).set_value(value);
        return kNoErr;
    });
}

KResult item_get_float_value(KADMItem item, KReal* out_value) {
    return KESTREL_HOST_CALL("ADM Item Suite/get_float_value", [&](Host& host) {
        // Reads the stored value directly, without the int_value() step the integer getter goes
        // through.
        require(out_value, "output value");
        *out_value = static_cast<KReal>(adm(host).item(item).value);
        return kNoErr;
    });
}

KResult item_set_float_value(KADMItem item, KReal value) {
    return KESTREL_HOST_CALL("ADM Item Suite/set_float_value", [&](Host& host) {
        // The item is checked, then the value, and only then is the item marked as holding reals,
        // so a refused value leaves the item unchanged. Nothing in these suites clears the real
        // flag again.
        Item& it = adm(host).item(item);
        const double v = finite_real(value);
        it.real = true;
        it.set_value(v);
        return kNoErr;
    });
}

KResult item_set_min_int_value(KADMItem item, int32_t value) {
    return KESTREL_HOST_CALL("ADM Item Suite/set_min_int_value", [&](Host& host) {
        adm(host).item(item).set_min(value);
        return kNoErr;
    });
}

KResult item_set_max_int_value(KADMItem item, int32_t value) {
    return KESTREL_HOST_CALL("ADM Item Suite/set_max_int_value", [&](Host& host) {
        adm(host).item(item).set_max(value);
        return kNoErr;
    });
}

KResult item_set_min_float_value(KADMItem item, KReal value) {
    return KESTREL_HOST_CALL("ADM Item Suite/set_min_float_value", [&](Host& host) {
        // Same order as the float value setter: a non-finite minimum is refused before the real
        // flag is set.
        Item& it = adm(host).item(item);
        const double v = finite_real(value);
        it.real = true;
        it.set_min(v);
        return kNoErr;
    });
}

KResult item_set_max_float_value(KADMItem item, KReal value) {
    return KESTREL_HOST_CALL("ADM Item Suite/set_max_float_value", [&](Host& host) {
        // Same order for the maximum: item, then finite check, then the real flag, then the new
        // bound.
        Item& it = adm(host).item(item);
        const double v = finite_real(value);
        it.real = true;
        it.set_max(v);
        return kNoErr;
    });
}

// ---- ADM Icon Suite -----------------------------------------------------

KResult icon_get_icon_size(int32_t icon_id, KIntPoint* out_size) {
    // The output pointer is still checked, so a null one fails through require, and every id
    // answers kBadParameterErr.
    return KESTREL_HOST_CALL("ADM Icon Suite/get_icon_size", [&](Host&) {
        (void)icon_id;
        require(out_size, "output size");
        // The headless host carries no icons: every id is unknown.
        return kBadParameterErr;
    });
}

// ---- ADM Notifier Suite -------------------------------------------------

KResult notifier_get_item(KADMNotifier notifier, KADMItem* out_item) {
    // A notifier handle lives until its dialog closes and always names the item it was sent to.
    return KESTREL_HOST_CALL("ADM Notifier Suite/get_item", [&](Host& host) {
        require(out_item, "output item");
        *out_item = adm(host).notifier(notifier).item->handle;
        return kNoErr;
    });
}

KResult notifier_is_notifier_type(KADMNotifier notifier, const char* type_name, KBool* out_yes) {
    // The type must match the notifier's stored type exactly, byte for byte.
    return KESTREL_HOST_CALL("ADM Notifier Suite/is_notifier_type", [&](Host& host) {
        require(type_name, "notifier type");
        require(out_yes, "output flag");
        *out_yes = adm(host).notifier(notifier).type == type_name ? 1 : 0;
        return kNoErr;
    });
}

// ---- ADM List Suite -----------------------------------------------------

KResult list_insert_entry(KADMList list, int32_t index, KADMEntry* out_entry) {
    return KESTREL_HOST_CALL("ADM List Suite/insert_entry", [&](Host& host) {
        require(out_entry, "output entry");
        Item& popup = adm(host).popup(list);
        // index may equal the entry count, which appends: with 3 entries, index 3 adds a fourth
        // and index 4 is refused.
        if (index < 0 || static_cast<std::size_t>(index) > popup.entries.size()) return kBadParameterErr;
        *out_entry = adm(host).insert_entry(popup, static_cast<std::size_t>(index)).handle;
        return kNoErr;
    });
}

KResult list_get_entry(KADMList list, int32_t index, KADMEntry* out_entry) {
    return KESTREL_HOST_CALL("ADM List Suite/get_entry", [&](Host& host) {
        require(out_entry, "output entry");
        const Item& popup = adm(host).popup(list);
        // An index outside the list answers a null entry with kNoErr instead of an error.
        const bool inside = index >= 0 && static_cast<std::size_t>(index) < popup.entries.size();
        *out_entry = inside ? popup.entries[static_cast<std::size_t>(index)]->handle : nullptr;
        return kNoErr;
    });
}

KResult list_get_active_entry(KADMList list, KADMEntry* out_entry) {
    return KESTREL_HOST_CALL("ADM List Suite/get_active_entry", [&](Host& host) {
        require(out_entry, "output entry");
        const Item& popup = adm(host).popup(list);
        // A negative selected index means no entry is chosen, and the answer is null.
        const int selected = popup.selected_index();
        *out_entry = selected >= 0 ? popup.entries[static_cast<std::size_t>(selected)]->handle : nullptr;
        return kNoErr;
    });
}

KResult list_count_entries(KADMList list, int32_t* out_count) {
    return KESTREL_HOST_CALL("ADM List Suite/count_entries", [&](Host& host) {
        require(out_count, "output count");
        *out_count = static_cast<int32_t>(adm(host).popup(list).entries.size());
        return kNoErr;
    });
}

// ---- ADM Entry Suite ----------------------------------------------------

KResult entry_set_text(KADMEntry entry, const char* text) {
    return KESTREL_HOST_CALL("ADM Entry Suite/set_text", [&](Host& host) {
        require(text, "text");
        adm(host).entry(entry).text = text;
        return kNoErr;
    });
}

KResult entry_set_id(KADMEntry entry, int32_t entry_id) {
    return KESTREL_HOST_CALL("ADM Entry Suite/set_id", [&](Host& host) {
        // Entry ids are the plug-in's own; duplicates within a popup are not checked.
        adm(host).entry(entry).id = entry_id;
        return kNoErr;
    });
}

KResult entry_get_id(KADMEntry entry, int32_t* out_id) {
    return KESTREL_HOST_CALL("ADM Entry Suite/get_id", [&](Host& host) {
        require(out_id, "output id");
        *out_id = adm(host).entry(entry).id;
        return kNoErr;
    });
}

// A popup has one chosen entry: selecting one unselects the others.
KResult entry_select(KADMEntry entry, KBool select) {
    return KESTREL_HOST_CALL("ADM Entry Suite/select", [&](Host& host) {
        Entry& e = adm(host).entry(entry);
        // Unselecting touches only this entry, so a popup can end with none chosen. Selecting
        // clears every entry of the same popup, this one included, before marking it.
        if (select == 0) {
            e.selected = false;
            return kNoErr;
        }
        for (const auto& other : e.popup->entries) other->selected = false;
        e.selected = true;
        return kNoErr;
    });
}

// ---- ADM Tracker Suite --------------------------------------------------

KResult tracker_get_point(KADMTracker tracker, KIntPoint* out_point) {
    return KESTREL_HOST_CALL("ADM Tracker Suite/get_point", [&](Host& host) {
        require(out_point, "output point");
        *out_point = adm(host).tracking(tracker).point;
        return kNoErr;
    });
}

KResult tracker_get_modifiers(KADMTracker tracker, uint32_t* out_modifiers) {
    return KESTREL_HOST_CALL("ADM Tracker Suite/get_modifiers", [&](Host& host) {
        require(out_modifiers, "output modifiers");
        *out_modifiers = adm(host).tracking(tracker).modifiers;
        return kNoErr;
    });
}

// ---- Tables -------------------------------------------------------------

const KADMBasicSuite kBasic = {basic_get_indexed_string, basic_error_alert};

// Positional aggregates: the functions must stand in the order of the suite struct's fields in
// adm.h, or a plug-in calling one slot reaches another function.
const KADMDialogSuite kDialog = {dialog_modal,           dialog_get_user_data,   dialog_get_item,
                                 dialog_create_item,     dialog_get_bounds_rect, dialog_set_bounds_rect,
                                 dialog_set_size,        dialog_end_modal};

const KADMItemSuite kItem = {
    item_set_notify_proc,    item_default_notify,     item_send_notify,         item_set_track_proc,
    item_default_track,      item_get_dialog,         item_get_list,            item_get_id,
    item_show,               item_enable,             item_set_text,            item_get_text,
    item_set_font,           item_set_units,          item_set_precision,       item_get_boolean_value,
    item_set_boolean_value,  item_get_int_value,      item_set_int_value,       item_get_float_value,
    item_set_float_value,    item_set_min_int_value,  item_set_max_int_value,   item_set_min_float_value,
    item_set_max_float_value};

const KADMIconSuite kIcon = {icon_get_icon_size};

const KADMNotifierSuite kNotifier = {notifier_get_item, notifier_is_notifier_type};

const KADMListSuite kList = {list_insert_entry, list_get_entry, list_get_active_entry, list_count_entries};

const KADMEntrySuite kEntry = {entry_set_text, entry_set_id, entry_get_id, entry_select};

const KADMTrackerSuite kTracker = {tracker_get_point, tracker_get_modifiers};

}  // namespace

// Each table is a namespace-scope constant, so the registered pointers stay valid for the whole
// program; each suite is added under the name and version constants from adm.h.
void register_adm_suites(SuiteRegistry& registry) {
    registry.add(kADMBasicSuite, kADMBasicSuiteVersion, &kBasic);
    registry.add(kADMDialogSuite, kADMDialogSuiteVersion, &kDialog);
    registry.add(kADMItemSuite, kADMItemSuiteVersion, &kItem);
    registry.add(kADMIconSuite, kADMIconSuiteVersion, &kIcon);
    registry.add(kADMNotifierSuite, kADMNotifierSuiteVersion, &kNotifier);
    registry.add(kADMListSuite, kADMListSuiteVersion, &kList);
    registry.add(kADMEntrySuite, kADMEntrySuiteVersion, &kEntry);
    registry.add(kADMTrackerSuite, kADMTrackerSuiteVersion, &kTracker);
}

}  // namespace kestrel::host
