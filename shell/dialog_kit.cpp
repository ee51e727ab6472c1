// dialog_kit.cpp: the settings dialog of every deliverable, built from the
// deliverable's KShellDialog table: item recipes, the init proc, the apply,
// presets, Tumble, view-zoom, OK and page notifiers, the drag tracker and the
// dialog position memory. The parameter block is the dialog's user data and
// is written at once by every notifier.
#include "shell/dialog_kit.h"
#include "shell/selection_list.h"

#include <cmath>

namespace {

// Every function below reads the dialog table through this, so all of them work on the one table
// that kShellDeliverable.dialog names; only the init proc checks it for null.
const KShellDialog* description() { return kShellDeliverable.dialog; }

// The items the init proc made for the open settings dialog, by table index
// (ids may repeat across pages, so the id alone does not find each one).
enum { kKitMaxItems = 256 };
// Set by the init proc before any item is created; created_item compares a dialog against it so
// that lookups on any other dialog go by id instead of by table index.
KADMDialog gKitDialog = nullptr;
// Indexed like the table; an entry whose creation failed holds null, and table entries from
// kKitMaxItems on are never stored here.
KADMItem gKitItems[kKitMaxItems];

KADMDialog dialog_of(KADMItem item) {
    KADMDialog dialog = nullptr;
    gADMItemSuite->get_dialog(item, &dialog);
    return dialog;
}

// The item made for table entry index; by id when the dialog is not the one
// the table was built for.
KADMItem created_item(KADMDialog dialog, int32_t index) {
    // A cached null (failed creation) is returned as it is, with no lookup by id. Past
    // kKitMaxItems, or for another dialog, the host's item for the id is used, which with ids
    // repeated across pages need not be this entry's item.
    if (dialog == gKitDialog && index < kKitMaxItems) return gKitItems[index];
    return shell_dialog_item(dialog, description()->items[index].id);
}

// Returns the first entry with id, so when several pages share an id the later entries are never
// found; the drag tracker finds both its button and the driven spin edit this way.
const KShellItem* table_item(int32_t id) {
    const KShellDialog* d = description();
    for (int32_t i = 0; i < d->item_count; ++i) {
        if (d->items[i].id == id) return &d->items[i];
    }
    return nullptr;
}

// kKitNotifyNone and any value outside the roles give null, so set_notify leaves the item with the
// host's default handling.
KADMItemNotifyProc notify_proc_of(const KShellItem& desc) {
    switch (desc.notify) {
        case kKitNotifyApply: return shell_apply_notify;
        case kKitNotifyViewZoom: return shell_view_zoom_notify;
        case kKitNotifyPresets: return shell_presets_notify;
        case kKitNotifyTumble: return shell_tumble_notify;
        case kKitNotifyOK: return shell_ok_notify;
        case kKitNotifyPage: return shell_page_notify;
        case kKitNotifyCustom: return desc.custom_notify;
        default: return nullptr;
    }
}

void set_notify(KADMItem item, const KShellItem& desc) {
    // Called only for items whose recipe sets a notify proc; a null proc makes no call at all.
    if (KADMItemNotifyProc proc = notify_proc_of(desc)) gADMItemSuite->set_notify_proc(item, proc);
}

// The default case covers drag buttons, page buttons and any type not listed, all of which become
// picture push buttons.
const char* type_name_of(int32_t type) {
    switch (type) {
        case kKitIntSpinEdit:
        case kKitRealSpinEdit:
        case kKitViewZoomSpinEdit: return kADMSpinEditType;
        case kKitLabel: return kADMTextStaticType;
        case kKitCheckBox: return kADMTextCheckBoxType;
        case kKitPresetsPopup:
        case kKitPopup: return kADMPopupListType;
        case kKitTextButton: return kADMTextPushButtonType;
        default: return kADMPicturePushButtonType;
    }
}

// Create one item by its recipe; the calls come in the recipe's order.
KADMItem create_item(KADMDialog dialog, const KShellItem& desc, void* block) {
    // On a failed create nothing else is set and null is returned; the caller stores that null in
    // gKitItems.
    KADMItem item = nullptr;
    if (gADMDialogSuite->create_item(dialog, desc.id, type_name_of(desc.type), &desc.rect, &item) != kNoErr ||
        item == nullptr) {
        return nullptr;
    }
    const KShellDialog* d = description();
    switch (desc.type) {
        case kKitIntSpinEdit:
            // The value is set only when the item has a field, but the range always is; min and
            // max are cast to int, which cuts toward zero, so a max of 9.9 becomes 9.
            if (shell_item_has_field(&desc)) gADMItemSuite->set_int_value(item, shell_int_at(block, desc.field));
            gADMItemSuite->set_min_int_value(item, static_cast<int32_t>(desc.min));
            gADMItemSuite->set_max_int_value(item, static_cast<int32_t>(desc.max));
            gADMItemSuite->set_units(item, 0);
            set_notify(item, desc);
            break;
        case kKitRealSpinEdit:
            // precision is the number of decimals shown; the range keeps its real values here.
            if (shell_item_has_field(&desc)) gADMItemSuite->set_float_value(item, shell_real_at(block, desc.field));
            gADMItemSuite->set_min_float_value(item, desc.min);
            gADMItemSuite->set_max_float_value(item, desc.max);
            gADMItemSuite->set_units(item, 0);
            gADMItemSuite->set_precision(item, desc.precision);
            set_notify(item, desc);
            break;
        case kKitViewZoomSpinEdit:
            gADMItemSuite->set_units(item, 0);
            gADMItemSuite->set_min_float_value(item, KSHELL_VIEW_ZOOM_MIN);
            gADMItemSuite->set_max_float_value(item, KSHELL_VIEW_ZOOM_MAX);
            gADMItemSuite->set_precision(item, 2);
            // The value comes from the role field view_zoom_field, not from the item's own field,
            // and the range is the fixed 1 to 500 percent.
            gADMItemSuite->set_float_value(item, shell_real_at(block, d->view_zoom_field));
            set_notify(item, desc);
            break;
        case kKitCheckBox:
            // The int field is passed as the boolean value, so a field holding 1 checks the box.
            if (shell_item_has_field(&desc)) gADMItemSuite->set_boolean_value(item, shell_int_at(block, desc.field));
            set_notify(item, desc);
            if (desc.text != nullptr) gADMItemSuite->set_text(item, desc.text);
            break;
        case kKitPresetsPopup:
        case kKitPopup:
            // The presets popup's entries come after all items (init step 5).
            set_notify(item, desc);
            break;
        case kKitDragButton:
            // A drag button gets a track proc and no notify proc, so any notify role in its recipe
            // is ignored.
            gADMItemSuite->set_track_proc(item, shell_drag_track);
            break;
        case kKitPageButton:
            // The page button's notifier finds its page by comparing this item with each page's
            // button.
            set_notify(item, desc);
            break;
        default:  // labels and text push buttons
            // Any type not handled above also lands here and gets its notify proc and text.
            set_notify(item, desc);
            if (desc.text != nullptr) gADMItemSuite->set_text(item, desc.text);
            break;
    }
    return item;
}

// Insert entries 0, 1, ... (entry id = index) and choose the one at index
// chosen.
void fill_popup(KADMItem popup, const char* const* entries, int32_t count, int32_t chosen_index) {
    // Entry ids are the indexes 0 to count - 1; an entry whose insert fails is skipped and the
    // loop goes on with the next index.
    KADMList list = nullptr;
    if (gADMItemSuite->get_list(popup, &list) != kNoErr || list == nullptr) return;
    for (int32_t i = 0; i < count; ++i) {
        KADMEntry entry = nullptr;
        if (gADMListSuite->insert_entry(list, i, &entry) != kNoErr || entry == nullptr) continue;
        gADMEntrySuite->set_text(entry, entries[i]);
        gADMEntrySuite->set_id(entry, i);
    }
    KADMEntry chosen = nullptr;
    // The chosen entry is looked up by list position; when there is none at chosen_index, chosen
    // stays null and nothing is selected.
    gADMListSuite->get_entry(list, chosen_index, &chosen);
    if (chosen != nullptr) gADMEntrySuite->select(chosen, 1);
}

// Fill the dialog's popups in the table's order, or the presets popup alone
// when the dialog lists none.
void fill_popups(KADMDialog dialog, const void* block) {
    const KShellDialog* d = description();
    // With a popups table only the listed popups are filled, so the presets popup is filled only
    // if it appears in that table too.
    if (d->popups != nullptr) {
        for (int32_t i = 0; i < d->popup_count; ++i) {
            const KShellPopup& p = d->popups[i];
            if (KADMItem popup = shell_dialog_item(dialog, p.item)) fill_popup(popup, p.entries, p.entry_count, shell_int_at(block, p.field));
        }
        return;
    }
    // Without a popups table every presets popup item in the table gets the presets texts and the
    // entry stored in preset_field.
    for (int32_t i = 0; i < d->item_count; ++i) {
        if (d->items[i].type != kKitPresetsPopup) continue;
        if (KADMItem popup = shell_dialog_item(dialog, d->items[i].id)) {
            fill_popup(popup, d->presets, d->preset_count, shell_int_at(block, d->preset_field));
        }
    }
}



// Read every value item into its field (the Preview check box is read on
// its own, before the others).
void read_items(KADMDialog dialog, void* block) {
    // Only table entries with a field are read, through created_item, so items on pages that share
    // an id each reach their own field.
    const KShellDialog* d = description();
    for (int32_t i = 0; i < d->item_count; ++i) {
        const KShellItem& desc = d->items[i];
        // The Preview check box is skipped here because the apply notifier reads it before saving
        // the position and reading the rest.
        if (!shell_item_has_field(&desc) || desc.id == d->preview_item) continue;
        KADMItem item = created_item(dialog, i);
        if (item == nullptr) continue;
        switch (desc.field_kind) {
            case kKitFieldInt: gADMItemSuite->get_int_value(item, shell_int_field(block, desc.field)); break;
            case kKitFieldReal: gADMItemSuite->get_float_value(item, shell_real_field(block, desc.field)); break;
            case kKitFieldBool: gADMItemSuite->get_boolean_value(item, shell_int_field(block, desc.field)); break;
            case kKitFieldPopup:
                *shell_int_field(block, desc.field) = shell_popup_chosen_id(item, shell_int_at(block, desc.field));
                break;
            default: break;
        }
    }
}

// Shared by the presets and Tumble notifiers: default handling, the
// filter's change to the block, the block back into the items, refresh.
void change_and_show(KADMItem item, KADMNotifier notifier, void (*change)(void* block, int32_t entry_id),
                     int32_t entry_id) {
    // Default handling comes first; without a block nothing else happens, and the change, the
    // write back and the refresh then run in that order.
    gADMItemSuite->default_notify(item, notifier);
    KADMDialog dialog = dialog_of(item);
    void* block = shell_dialog_block(dialog);
    if (block == nullptr) return;
    change(block, entry_id);
    // Items are written before the refresh, so the refresh item's notifier reads the changed
    // values from the items.
    shell_dialog_write_items(dialog, block);
    shell_dialog_refresh(dialog, block);
}

// The host's angle of the vector from the artwork point (x, y) to the
// first document view's centre, in degrees; 0 when the view is missing.
KReal view_angle(KReal x, KReal y) {
    // Returns 0 when the document view suite is absent or either the view or its centre cannot be
    // read.
    KDocumentViewHandle view = nullptr;
    KRealPoint centre{};
    if (gDocumentViewSuite == nullptr || gDocumentViewSuite->get_nth_document_view(0, &view) != kNoErr ||
        gDocumentViewSuite->get_document_view_centre(view, &centre) != kNoErr) {
        return 0.0f;
    }
    const KRealPoint point = {x, y};
    KReal radians = 0.0f;
    KReal degrees = 0.0f;
    // The angle is taken from point toward the view's centre, then converted from radians to
    // degrees by the host's math suite.
    gRealMathSuite->point_angle(&point, &centre, &radians);
    gRealMathSuite->radians_to_degrees(radians, &degrees);
    return degrees;
}

// Without an apply_preset hook choosing a preset changes nothing in the block; the items are still
// written back and refreshed.
void apply_preset(void* block, int32_t entry_id) {
    if (description()->apply_preset != nullptr) description()->apply_preset(block, entry_id);
}

// Tumble takes no entry id; change_and_show's id is ignored here.
void tumble(void* block, int32_t) {
    if (description()->tumble != nullptr) description()->tumble(block);
}

}  // namespace

KADMItem shell_dialog_item(KADMDialog dialog, int32_t id) {
    KADMItem item = nullptr;
    gADMDialogSuite->get_item(dialog, id, &item);
    return item;
}

void shell_enable_item(KADMDialog dialog, int32_t id, KBool on) {
    // Only on == 1 enables; any other value, 2 for example, disables the item.
    if (KADMItem item = shell_dialog_item(dialog, id)) gADMItemSuite->enable(item, on == 1 ? 1 : 0);
}

void shell_enable_shadow_options(KADMDialog dialog, const int32_t ids[4], KBool drop_shadow) {
    // The four ids are enabled or disabled together by the same drop_shadow flag, so only 1
    // enables them.
    for (int32_t i = 0; i < 4; ++i) shell_enable_item(dialog, ids[i], drop_shadow);
}

// id starts at fallback, and every failed step returns fallback, so the caller's value survives
// any missing list or entry.
int32_t shell_popup_chosen_id(KADMItem popup, int32_t fallback) {
    KADMList list = nullptr;
    KADMEntry entry = nullptr;
    int32_t id = fallback;
    if (gADMItemSuite->get_list(popup, &list) != kNoErr || list == nullptr) return fallback;
    if (gADMListSuite->get_active_entry(list, &entry) != kNoErr || entry == nullptr) return fallback;
    if (gADMEntrySuite->get_id(entry, &id) != kNoErr) return fallback;
    return id;
}

void shell_popup_choose_id(KADMItem popup, int32_t entry_id) {
    KADMList list = nullptr;
    int32_t count = 0;
    if (gADMItemSuite->get_list(popup, &list) != kNoErr || list == nullptr) return;
    gADMListSuite->count_entries(list, &count);
    // A linear search by entry id; the first match is selected and the search stops, and with no
    // match the selection is left as it was.
    for (int32_t i = 0; i < count; ++i) {
        KADMEntry entry = nullptr;
        int32_t id = -1;
        gADMListSuite->get_entry(list, i, &entry);
        if (entry != nullptr && gADMEntrySuite->get_id(entry, &id) == kNoErr && id == entry_id) {
            gADMEntrySuite->select(entry, 1);
            return;
        }
    }
}

void* shell_dialog_block(KADMDialog dialog) {
    void* data = nullptr;
    gADMDialogSuite->get_user_data(dialog, &data);
    return data;
}

void* shell_item_block(KADMItem item) { return shell_dialog_block(dialog_of(item)); }

// If the bounds cannot be read nothing is written and the saved flag keeps its old value;
// otherwise the five fields from bounds_field on are written, as the init proc reads them back.
void shell_dialog_save_position(KADMDialog dialog, void* block) {
    KIntRect r{};
    if (gADMDialogSuite->get_bounds_rect(dialog, &r) != kNoErr) return;
    const int32_t b = description()->bounds_field;
    *shell_int_field(block, b) = r.left;
    *shell_int_field(block, b + 1) = r.top;
    *shell_int_field(block, b + 2) = r.right;
    *shell_int_field(block, b + 3) = r.bottom;
    *shell_int_field(block, b + 4) = 1;
}

// Unlike read_items this writes the Preview check box as well when it has a field; after_write
// then runs on the refreshed items.
void shell_dialog_write_items(KADMDialog dialog, const void* block) {
    const KShellDialog* d = description();
    for (int32_t i = 0; i < d->item_count; ++i) {
        const KShellItem& desc = d->items[i];
        if (!shell_item_has_field(&desc)) continue;
        KADMItem item = created_item(dialog, i);
        if (item == nullptr) continue;
        switch (desc.field_kind) {
            case kKitFieldInt: gADMItemSuite->set_int_value(item, shell_int_at(block, desc.field)); break;
            case kKitFieldReal: gADMItemSuite->set_float_value(item, shell_real_at(block, desc.field)); break;
            case kKitFieldBool: gADMItemSuite->set_boolean_value(item, shell_int_at(block, desc.field)); break;
            case kKitFieldPopup: shell_popup_choose_id(item, shell_int_at(block, desc.field)); break;
            default: break;
        }
    }
    if (d->after_write != nullptr) d->after_write(dialog, block);
}

void shell_dialog_refresh(KADMDialog dialog, const void* block) {
    const KShellDialog* d = description();
    if (d->page_count > 0 && d->pages != nullptr) {
        int32_t page = shell_int_at(block, d->page_field);
        // A stored page outside 1 to page_count falls back to page 1; with 3 pages a stored 0 or 7
        // refreshes page 1.
        if (page < 1 || page > d->page_count) page = 1;
        const KShellPage& shown = d->pages[page - 1];
        // The apply notifier may move the block; nothing is read after it.
        if (KADMItem item = shell_dialog_item(dialog, shown.refresh_item)) gADMItemSuite->send_notify(item, kADMUserChangedNotifier);
        // The page button is notified after the page's refresh item, so both notifiers run, in
        // this order.
        if (KADMItem button = shell_dialog_item(dialog, shown.button)) gADMItemSuite->send_notify(button, kADMUserChangedNotifier);
        return;
    }
    // Single-page dialogs notify only refresh_item; nothing is sent when no item has that id.
    if (KADMItem item = shell_dialog_item(dialog, d->refresh_item)) gADMItemSuite->send_notify(item, kADMUserChangedNotifier);
}

void shell_dialog_show_page(KADMDialog dialog, void* block, int32_t page) {
    const KShellDialog* d = description();
    // An invalid page, or a dialog without pages, returns before anything changes, so the page
    // field keeps its value.
    if (d->page_count <= 0 || d->pages == nullptr || page < 1 || page > d->page_count) return;
    *shell_int_field(block, d->page_field) = page;
    for (int32_t p = 0; p < d->page_count; ++p) {
        // Every caption goes back to font 0 first, so only the chosen page's caption ends up with
        // font 5.
        if (KADMItem caption = shell_dialog_item(dialog, d->pages[p].caption)) gADMItemSuite->set_font(caption, 0);
    }
    if (KADMItem caption = shell_dialog_item(dialog, d->pages[page - 1].caption)) gADMItemSuite->set_font(caption, 5);
    // Items are shown or hidden by their table entry, so that items of
    // different pages that share an id are each reached.
    for (int32_t i = 0; i < d->item_count; ++i) {
        const KShellItem& desc = d->items[i];
        // Items with page 0 are on every page and keep whatever visibility they have.
        if (desc.page == 0) continue;
        if (KADMItem item = created_item(dialog, i)) gADMItemSuite->show(item, desc.page == page ? 1 : 0);
    }
    if (d->after_show_page != nullptr) d->after_show_page(dialog, block, page);
}

KResult shell_dialog_init_proc(KADMDialog dialog) {
    const KShellDialog* d = description();
    void* block = shell_dialog_block(dialog);
    if (d == nullptr || block == nullptr) return kNoErr;
    const int32_t b = d->bounds_field;
    // A position is restored only when the saved flag is 1; set_size follows, so the table's width
    // and height set the dialog's size afterwards.
    if (shell_int_at(block, b + 4) == 1) {
        const KIntRect r = {shell_int_at(block, b), shell_int_at(block, b + 1), shell_int_at(block, b + 2), shell_int_at(block, b + 3)};
        gADMDialogSuite->set_bounds_rect(dialog, &r);
    }
    gADMDialogSuite->set_size(dialog, d->width, d->height);

    // Set before the items exist, so every later lookup by table index on this dialog uses
    // gKitItems.
    gKitDialog = dialog;
    for (int32_t i = 0; i < d->item_count; ++i) {
        KADMItem item = create_item(dialog, d->items[i], block);
        // Entries at kKitMaxItems and beyond are created but not cached, so created_item finds
        // them by id.
        if (i < kKitMaxItems) gKitItems[i] = item;
    }
    fill_popups(dialog, block);
    // after_create runs once the items exist and the popups are filled, before any item is hidden.
    if (d->after_create != nullptr) d->after_create(dialog, block);
    // Paged dialogs open on the stored page; the others are hidden.
    if (d->page_count > 0 && d->pages != nullptr) {
        int32_t page = shell_int_at(block, d->page_field);
        // The stored page is not corrected in the block; an out-of-range value only makes the
        // dialog open on page 1.
        if (page < 1 || page > d->page_count) page = 1;
        for (int32_t i = 0; i < d->item_count; ++i) {
            const KShellItem& desc = d->items[i];
            if (desc.page == 0 || desc.page == page) continue;
            if (KADMItem item = created_item(dialog, i)) gADMItemSuite->show(item, 0);
        }
    }
    // OK stays usable through the dialog manager (Return ends with item 1).
    if (KADMItem ok = shell_dialog_item(dialog, kADMOKItem)) gADMItemSuite->enable(ok, 0);
    // Collecting frees a list still held, so none is lost; the result is
    // not needed here (the generation collects again when there is none).
    if (kShellDeliverable.has_selection_list) shell_selection_collect();
    // The refresh runs once all items exist, so the refresh item's notifier sees a complete
    // dialog.
    shell_dialog_refresh(dialog, block);
    return kNoErr;
}

// The order matters: the Preview field is read before the position and the other items, and the
// enable rules see the block only after after_read has run.
void shell_apply_notify(KADMItem item, KADMNotifier notifier) {
    gADMItemSuite->default_notify(item, notifier);
    KADMDialog dialog = dialog_of(item);
    void* block = shell_dialog_block(dialog);
    if (block == nullptr) return;
    const KShellDialog* d = description();
    *shell_go_flag(block) = 0;
    if (KADMItem preview = shell_dialog_item(dialog, d->preview_item)) {
        gADMItemSuite->get_boolean_value(preview, shell_int_field(block, d->preview_field));
    }
    // With apply_skips_position set, only the OK notifier saves the dialog position.
    if (d->apply_skips_position == 0) shell_dialog_save_position(dialog, block);
    read_items(dialog, block);
    if (d->after_read != nullptr) d->after_read(dialog, block);
    if (d->enable_rules != nullptr) d->enable_rules(dialog, block);
    // The preview flag follows the Preview field on every apply, and a generation runs only when
    // that field is exactly 1.
    if (shell_int_at(block, d->preview_field) == 1) {
        *shell_preview_flag(block) = 1;
        kShellDeliverable.generate(block);  // a preview's code is not shown
    } else {
        *shell_preview_flag(block) = 0;
    }
}

void shell_presets_notify(KADMItem item, KADMNotifier notifier) {
    KADMDialog dialog = dialog_of(item);
    void* block = shell_dialog_block(dialog);
    // The fallback is the preset stored in the block before the default handling, or 0 when the
    // dialog has no block.
    const int32_t fallback = block != nullptr ? shell_int_at(block, description()->preset_field) : 0;
    // The chosen entry is read after the default handling, inside the step.
    gADMItemSuite->default_notify(item, notifier);
    const int32_t id = shell_popup_chosen_id(item, fallback);
    if (block == nullptr) return;
    apply_preset(block, id);
    shell_dialog_write_items(dialog, block);
    shell_dialog_refresh(dialog, block);
}

void shell_tumble_notify(KADMItem item, KADMNotifier notifier) { change_and_show(item, notifier, tumble, 0); }

// There is no default handling here; the field is updated from the item even when no document view
// exists.
void shell_view_zoom_notify(KADMItem item, KADMNotifier) {
    void* block = shell_item_block(item);
    if (block == nullptr) return;
    KReal* zoom = shell_real_field(block, description()->view_zoom_field);
    gADMItemSuite->get_float_value(item, zoom);
    KDocumentViewHandle view = nullptr;
    if (gDocumentViewSuite == nullptr || gDocumentViewSuite->get_nth_document_view(0, &view) != kNoErr) return;
    // The field is a percent and the view takes a factor, so 150 sets a zoom of 1.5.
    gDocumentViewSuite->set_document_view_zoom(view, *zoom * 0.01f);
}

void shell_ok_notify(KADMItem item, KADMNotifier notifier) {
    gADMItemSuite->default_notify(item, notifier);
    KADMDialog dialog = dialog_of(item);
    // The default handling runs first; the position is saved only when the dialog has a block.
    if (void* block = shell_dialog_block(dialog)) shell_dialog_save_position(dialog, block);
}

void shell_page_notify(KADMItem item, KADMNotifier) {
    const KShellDialog* d = description();
    KADMDialog dialog = dialog_of(item);
    void* block = shell_dialog_block(dialog);
    if (block == nullptr) return;
    for (int32_t p = 0; p < d->page_count; ++p) {
        // Pages are matched by comparing the item with each page button's item; an item that is no
        // page button shows nothing.
        if (shell_dialog_item(dialog, d->pages[p].button) == item) {
            shell_dialog_show_page(dialog, block, p + 1);
            return;
        }
    }
}

// The pointer's x or y is picked by drag_axis; every other form of the formula uses only that one
// value.
KReal shell_drag_value(const KShellItem* button, KReal x, KReal y) {
    const KReal v = button->drag_axis == kKitAxisY ? y : x;
    switch (button->drag_form) {
        case kKitDragIntTrunc: {
            KReal product = v * button->drag_b;
            // Held to the 32-bit range so that the cut toward zero is defined.
            if (!(product > -2.0e9f)) product = -2.0e9f;
            if (product > 2.0e9f) product = 2.0e9f;
            return static_cast<KReal>(static_cast<int32_t>(button->drag_a) - static_cast<int32_t>(std::trunc(product)));
        }
        // For example a = 50, b = 2 and v = 10 give 30.
        case kKitDragRealOffset: return button->drag_a - v * button->drag_b;
        case kKitDragRealScale: return v * button->drag_b;
        // A custom form with no formula gives 0.
        case kKitDragCustom: return button->drag_formula != nullptr ? button->drag_formula(x, y) : 0.0f;
        case kKitDragViewAngle: return view_angle(x, y);
        default: return 0.0f;
    }
}

// Returns 1 on every path; a new value is set only while the button is down, the recipe has a drag
// form and the pointer maps to an artwork point in the first view.
KBool shell_drag_track(KADMItem item, KADMTracker tracker) {
    KADMDialog dialog = dialog_of(item);
    void* block = shell_dialog_block(dialog);
    if (block == nullptr) return 1;
    uint32_t modifiers = 0;
    gADMTrackerSuite->get_modifiers(nullptr, &modifiers);
    int32_t id = 0;
    gADMItemSuite->get_id(item, &id);
    const KShellItem* button = table_item(id);
    if ((modifiers & kADMButtonDownModifier) != 0 && button != nullptr && button->drag_form != kKitDragNone) {
        gADMItemSuite->default_track(item, tracker);
        KIntPoint point{};
        gADMTrackerSuite->get_point(tracker, &point);
        KDocumentViewHandle view = nullptr;
        KRealPoint artwork{};
        if (gDocumentViewSuite != nullptr && gDocumentViewSuite->get_nth_document_view(0, &view) == kNoErr &&
            gDocumentViewSuite->view_point_to_artwork_point(view, &point, &artwork) == kNoErr) {
            const KReal value = shell_drag_value(button, artwork.h, artwork.v);
            // The driven item is found by the drives id both in the table, for its field, and in
            // the dialog, for the item to update.
            const KShellItem* driven = table_item(button->drives);
            KADMItem target = shell_dialog_item(dialog, button->drives);
            if (driven != nullptr && shell_item_has_field(driven) && target != nullptr) {
                if (driven->field_kind == kKitFieldInt) {
                    *shell_int_field(block, driven->field) = static_cast<int32_t>(value);
                    gADMItemSuite->set_int_value(target, static_cast<int32_t>(value));
                } else {
                    *shell_real_field(block, driven->field) = value;
                    gADMItemSuite->set_float_value(target, value);
                }
            }
        }
    }
    // The refresh runs on every track call, also when no value was changed.
    shell_dialog_refresh(dialog, block);
    return 1;
}
