// The headless modal loop: notification and default handling, tracking,
// events that address items, script errors, nested dialogs, and the About
// and error dialogs that close at once.
#include <string>
#include <vector>

#include "adm_fixture.hpp"
#include "host/document/document.hpp"

namespace kestrel::test {
namespace {

using ModalLoop = AdmTest;

// The script sets the spin edit to 30, checks and then unchecks the box, and presses OK. Each
// entry in the log is written as "id=int/bool" and read inside the notify proc, so each value it
// shows was already stored when the proc ran. The spin edit at 30 reads as boolean 1, and the OK
// button reads as 0/0.
TEST_F(ModalLoop, AnEventUpdatesTheValueBeforeTheNotifyProcRuns) {
    std::vector<std::string> log;
    on_init = [&](KADMDialog d) {
        KADMItem spin = add(d, 4, kADMSpinEditType);
        item->set_notify_proc(spin, notify_proc);
        KADMItem box = add(d, 3, kADMTextCheckBoxType);
        item->set_notify_proc(box, notify_proc);
        add_button(d, 1, "OK");
    };
    on_notify = [&](KADMItem it, KADMNotifier n) {
        KADMItem of = nullptr;
        // other starts at 1, so the check that it ends as 0 proves is_notifier_type wrote the
        // answer rather than leaving the variable untouched.
        KBool user_changed = 0, other = 1;
        EXPECT_EQ(notifier->get_item(n, &of), kNoErr);
        EXPECT_EQ(of, it);
        EXPECT_EQ(notifier->is_notifier_type(n, kADMUserChangedNotifier, &user_changed), kNoErr);
        // Any notifier type other than the user-changed one must answer 0 for these events.
        EXPECT_EQ(notifier->is_notifier_type(n, "ADM Bounds Changed Notifier", &other), kNoErr);
        EXPECT_EQ(user_changed, 1);
        EXPECT_EQ(other, 0);
        KBool b = 0;
        item->get_boolean_value(it, &b);
        log.push_back(std::to_string(id_of(it)) + "=" + std::to_string(int_of(it)) + "/" + std::to_string(b));
        // The OK button here has a notify proc, so this call is what ends the dialog; it also runs
        // after each log entry for the other items.
        item->default_notify(it, n);
    };
    // run returns the result the dialog ended with: 1 for OK, 2 for Cancel.
    EXPECT_EQ(run("set 4 30; check 3 1; check 3 0; ok"), 1);
    EXPECT_EQ(error(), "");
    EXPECT_EQ(log, (std::vector<std::string>{"4=30/1", "3=1/1", "3=0/0", "1=0/0"}));
}

TEST_F(ModalLoop, DefaultHandlingEndsTheDialogOnlyForOkAndCancel) {
    std::vector<std::string> log;
    on_init = [&](KADMDialog d) {
        add_button(d, 1, "OK", false);
        add_button(d, 2, "Cancel", false);
        add_button(d, 7, "Other", false);
        add_button(d, 20, "Shuffle");  // its proc runs the default handling, then logs
    };
    on_notify = [&](KADMItem it, KADMNotifier n) {
        item->default_notify(it, n);
        log.push_back(text_of(it));
    };
    // Buttons without a notify proc: 7 does nothing, 2 ends the dialog.
    EXPECT_EQ(run("click 7; click Shuffle; cancel"), 2);
    // An empty error also proves the dialog was still open when "cancel" came. So Shuffle's
    // default handling did not end it, because id 20 is neither OK nor Cancel.
    EXPECT_EQ(error(), "");
    // A fresh dialog: the Other button, with no notify proc, does nothing, and OK's default
    // handling ends the dialog with 1.
    EXPECT_EQ(run("click Other; ok"), 1);
    EXPECT_EQ(error(), "");
    // Only Shuffle has a notify proc, so it is the only entry. It is logged after its default
    // handling, which shows the proc kept running.
    EXPECT_EQ(log, std::vector<std::string>{"Shuffle"});
}

TEST_F(ModalLoop, OkNotifierKeepsRunningAfterTheDefaultHandlingEndedTheDialog) {
    int after_default = 0;
    on_init = [&](KADMDialog d) { add_button(d, 1, "OK"); };
    on_notify = [&](KADMItem it, KADMNotifier n) {
        // Default handling ends the dialog with 1 here, yet control comes back to the proc.
        EXPECT_EQ(item->default_notify(it, n), kNoErr);
        // The dialog is ending but its items still answer.
        KADMDialog d = nullptr;
        KIntRect r{};
        EXPECT_EQ(item->get_dialog(it, &d), kNoErr);
        EXPECT_EQ(dialog->get_bounds_rect(d, &r), kNoErr);
        ++after_default;
    };
    EXPECT_EQ(run("ok"), 1);
    // The proc ran once, and it reached its end after the dialog had already been told to end.
    EXPECT_EQ(after_default, 1);
}

// send_notify called from the init proc runs the spin edit's notify proc synchronously. The
// "before"/"notify"/"after" order in the log proves it returns only after the proc ran.
TEST_F(ModalLoop, SendNotifyRunsTheNotifyProcAtOnceOrTheDefaultHandling) {
    std::vector<std::string> log;
    on_init = [&](KADMDialog d) {
        KADMItem copies = add(d, 4, kADMSpinEditType);
        item->set_notify_proc(copies, notify_proc);
        // The value 20 is set first, so the notify proc reads it back as "20".
        item->set_int_value(copies, 20);
        log.push_back("before");
        EXPECT_EQ(item->send_notify(copies, kADMUserChangedNotifier), kNoErr);
        log.push_back("after");
        // A null notifier type is refused and runs no proc; the log holds a single notify entry.
        EXPECT_EQ(item->send_notify(copies, nullptr), kBadParameterErr);
        // A button without a notify proc gets the default handling: OK ends the dialog.
        KADMItem ok = add_button(d, 1, "OK", false);
        // Because OK has no notify proc, this takes the default handling and ends the dialog from
        // inside the init proc.
        EXPECT_EQ(item->send_notify(ok, kADMUserChangedNotifier), kNoErr);
    };
    on_notify = [&](KADMItem it, KADMNotifier n) {
        KBool yes = 0;
        notifier->is_notifier_type(n, kADMUserChangedNotifier, &yes);
        log.push_back("notify " + std::to_string(id_of(it)) + " " + std::to_string(int_of(it)) + " " +
                      std::to_string(yes));
    };
    // An empty script would normally be the error "events ended while the dialog was open". Here
    // the dialog already ended during init, so it returns 1 with no error.
    EXPECT_EQ(run(""), 1);
    EXPECT_EQ(error(), "");
    EXPECT_EQ(log, (std::vector<std::string>{"before", "notify 4 20 1", "after"}));
}

// Item 40 has a track proc that records what the tracker reports. Item 41 uses default tracking
// and is never recorded, so three entries come from the two drags of 40 and the hover.
TEST_F(ModalLoop, DragAndHoverRunTheTrackProcWithThePointAndTheButtonBit) {
    struct Seen {
        int32_t id;
        // A null tracker asks for the current pointer state instead of a given tracker's.
        uint32_t modifiers;        // asked with no tracker
        uint32_t tracker_modifiers; // asked with the tracker given
        KIntPoint point;
        KRealPoint artwork;
    };
    std::vector<Seen> seen;
    on_init = [&](KADMDialog d) {
        // The rect passed here places the drag button; the drags below move the pointer by artwork
        // coordinates instead.
        KADMItem drag = add(d, 40, kADMPicturePushButtonType, {250, 20, 270, 40});
        item->set_track_proc(drag, track_proc);
        add(d, 41, kADMPicturePushButtonType);  // no track proc: default tracking
        add_button(d, 1, "OK", false);
    };
    on_track = [&](KADMItem it, KADMTracker t) {
        Seen s{id_of(it), 0, 0, {}, {}};
        // Both ways of asking must agree: during a drag each gives kADMButtonDownModifier, and
        // during a hover each gives 0.
        EXPECT_EQ(tracker->get_modifiers(nullptr, &s.modifiers), kNoErr);
        EXPECT_EQ(tracker->get_modifiers(t, &s.tracker_modifiers), kNoErr);
        EXPECT_EQ(tracker->get_point(nullptr, &s.point), kNoErr);
        // Default tracking is run from inside the proc and must still succeed.
        EXPECT_EQ(item->default_track(it, t), kNoErr);
        // Converting the recorded view point back to artwork coordinates gives the drag's target;
        // for "drag 40 60 0" that is exactly 60.0.
        s.artwork = host.document().view_to_artwork(s.point);
        seen.push_back(s);
    };
    EXPECT_EQ(run("drag 40 60 0; drag 41 10 10; hover 40; drag 40 -30 25; ok"), 1);
    EXPECT_EQ(error(), "");
    ASSERT_EQ(seen.size(), 3u);
    // The view point expected for a drag to artwork (60, 0) comes from the same document's
    // artwork_to_view conversion.
    const KIntPoint at60 = host.document().artwork_to_view({60, 0});
    EXPECT_EQ(seen[0].modifiers, static_cast<uint32_t>(kADMButtonDownModifier));
    EXPECT_EQ(seen[0].tracker_modifiers, static_cast<uint32_t>(kADMButtonDownModifier));
    EXPECT_EQ(seen[0].point.h, at60.h);
    EXPECT_EQ(seen[0].point.v, at60.v);
    EXPECT_EQ(seen[0].artwork.h, 60.0f);  // the drag tracker gets the artwork point back
    // hover: the pointer is over the button, not pressed; it stays where button 41 left it.
    const KIntPoint at10 = host.document().artwork_to_view({10, 10});
    EXPECT_EQ(seen[1].modifiers, 0u);
    EXPECT_EQ(seen[1].tracker_modifiers, 0u);
    EXPECT_EQ(seen[1].point.h, at10.h);
    EXPECT_EQ(seen[1].point.v, at10.v);
    // A negative artwork coordinate (-30) comes back unchanged through the round trip.
    EXPECT_EQ(seen[2].artwork.h, -30.0f);
    EXPECT_EQ(seen[2].artwork.v, 25.0f);
    // Outside any tracking the button is up.
    uint32_t modifiers = 99;
    EXPECT_EQ(tracker->get_modifiers(nullptr, &modifiers), kNoErr);
    EXPECT_EQ(modifiers, 0u);
}

// Two push buttons share id 20. Clicking by text picks the one with that text, and clicking by id
// picks the first one added. "click OK" matches the "&OK" button, and the ampersand is ignored in
// the match.
TEST_F(ModalLoop, ClickByTextPicksOneOfTwoItemsSharingAnId) {
    std::vector<std::string> log;
    KADMItem first = nullptr, found = nullptr;
    on_init = [&](KADMDialog d) {
        first = add_button(d, 20, "Shuffle");
        add_button(d, 20, "Tumble");
        // OK is added without a notify proc, so pressing it ends the dialog and adds nothing to
        // the log.
        add_button(d, 1, "&OK", false);
        EXPECT_EQ(dialog->get_item(d, 20, &found), kNoErr);
        // missing starts as a non-null value so the check proves get_item wrote null for an absent
        // id while still returning kNoErr.
        KADMItem missing = reinterpret_cast<KADMItem>(1);
        EXPECT_EQ(dialog->get_item(d, 99, &missing), kNoErr);
        EXPECT_EQ(missing, nullptr);
    };
    on_notify = [&](KADMItem it, KADMNotifier) { log.push_back(text_of(it)); };
    EXPECT_EQ(run("click Tumble; click 20; click Shuffle; click OK"), 1);
    EXPECT_EQ(error(), "");
    EXPECT_EQ(found, first);  // get_item answers the first
    EXPECT_EQ(log, (std::vector<std::string>{"Tumble", "Shuffle", "Shuffle"}));
}

// Each script hits one faulty event. That event ends the dialog with 2, the Cancel result, and
// error() names the event and its cause. Parse failures read "bad event", and an exhausted script
// reads "events ended".
TEST_F(ModalLoop, ScriptErrorsEndTheDialogWithCancelAndNameTheCause) {
    struct Case {
        const char* script;
        const char* error;
    };
    const Case cases[] = {
        {"click 9; ok", "event \"click 9\": no item 9"},
        {"click Frob; ok", "event \"click Frob\": no push button \"Frob\""},
        {"set 6 3; ok", "event \"set 6 3\": item 6 is hidden"},
        {"check 7 1; ok", "event \"check 7 1\": item 7 is disabled"},
        {"drag 7 0 0; ok", "event \"drag 7 0 0\": item 7 is disabled"},
        {"cancel", "event \"cancel\": item 2 is disabled"},
        {"check 4 1; ok", "event \"check 4 1\": item 4 is not a check box"},
        {"set 1 1; ok", "event \"set 1 1\": item 1 is not a spin edit"},
        {"click 4; ok", "event \"click 4\": item 4 is not a push button"},
        {"set 4 5; frob 3; ok", "bad event \"frob 3\": unknown event \"frob\""},
        {"set 4 5", "events ended while the dialog was open"},
        {"", "events ended while the dialog was open"},
    };
    std::vector<int32_t> values;
    for (const Case& c : cases) {
        // values is cleared for each case because the check at the loop's end looks only at this
        // case's notifications.
        values.clear();
        on_init = [&](KADMDialog d) {
            KADMItem spin = add(d, 4, kADMSpinEditType);
            item->set_notify_proc(spin, notify_proc);
            // Item 6 is hidden and item 7 is disabled, for the "is hidden" and "is disabled"
            // cases.
            item->show(add(d, 6, kADMSpinEditType), 0);
            item->enable(add(d, 7, kADMTextCheckBoxType), 0);
            // Cancel is disabled, so the "cancel" event itself is refused. Unlike OK, a disabled
            // Cancel is not usable, yet the dialog still ends with 2.
            item->enable(add_button(d, 2, "Cancel"), 0);
            add_button(d, 1, "OK");
        };
        on_notify = [&](KADMItem it, KADMNotifier n) {
            values.push_back(int_of(it));
            item->default_notify(it, n);
        };
        // The case's script is streamed with each failure so a failing row can be identified.
        EXPECT_EQ(run(c.script), 2) << c.script;
        EXPECT_EQ(error(), c.error) << c.script;
        // error() hands the message over once; a second call answers empty.
        EXPECT_EQ(error(), "") << "taking the error clears it";
        // Nothing after the faulty event ran (OK would have logged 0).
        for (int32_t v : values) EXPECT_EQ(v, 5) << c.script;
    }
}

TEST_F(ModalLoop, AMissingScriptAndEventsAfterTheEndAreErrors) {
    // Only OK exists, without a notify proc, so "ok" and "click 1" both take the default handling.
    on_init = [&](KADMDialog d) { add_button(d, 1, "OK", false); };
    // Opening with no pushed script ends the dialog at once with 2 and names the dialog in the
    // error.
    EXPECT_EQ(open(kSettingsDialog, "TK57_Test"), 2);
    EXPECT_EQ(error(), "no events were given for the dialog \"TK57_Test\"");
    // The dialog keeps the result it ended with; the rest is reported.
    EXPECT_EQ(run("ok; click 1"), 1);
    // "click 1" came after OK ended the dialog, so it never ran and is reported as left over.
    EXPECT_EQ(error(), "events left after the dialog closed: \"click 1\"");
}

TEST_F(ModalLoop, OkStaysUsableWhileDisabled) {
    on_init = [&](KADMDialog d) {
        KADMItem ok = add_button(d, 1, "OK", false);
        EXPECT_EQ(item->enable(ok, 0), kNoErr);  // as every init proc does
    };
    // Each of the three ways to press OK, by event, by id and by text, ends the dialog with 1 and
    // no error, although OK is disabled.
    EXPECT_EQ(run("ok"), 1);
    EXPECT_EQ(error(), "");
    EXPECT_EQ(run("click 1"), 1);
    EXPECT_EQ(error(), "");
    EXPECT_EQ(run("click OK"), 1);
    EXPECT_EQ(error(), "");
}

TEST_F(ModalLoop, NestedModalDialogsEachTakeTheirOwnScript) {
    std::vector<std::string> log;
    KADMItem outer_spin = nullptr;
    // The same init proc serves both dialogs. open_dialogs() tells them apart: 1 while the outer
    // dialog starts, 2 for the inner one opened from the notifier.
    on_init = [&](KADMDialog d) {
        if (host.dialogs().open_dialogs() == 1) {
            outer_spin = add(d, 4, kADMSpinEditType);
            add_button(d, 20, "Nest");
            add_button(d, 1, "OK", false);
        } else {
            add_button(d, 1, "OK", false);
            KADMItem inner_spin = add(d, 4, kADMSpinEditType);
            item->set_notify_proc(inner_spin, notify_proc);
        }
    };
    on_notify = [&](KADMItem it, KADMNotifier) {
        if (text_of(it) == "Nest") {
            // A notifier re-enters the plug-in, which opens a settings dialog
            // and then reports an error.
            log.push_back("nest " + std::to_string(host.dialogs().open_dialogs()));
            int32_t ended = 0;
            // modal returns kNoErr and writes the dialog's result into ended. The inner dialog
            // takes the second pushed script, "set 4 3; ok".
            EXPECT_EQ(dialog->modal(nullptr, "Inner", kSettingsDialog, 0, init_proc, nullptr, &ended), kNoErr);
            log.push_back("inner ended " + std::to_string(ended));
            // The error dialog has no init proc and takes no script. It closes at once with 1, so
            // both pushed scripts are used by the outer and inner dialogs.
            EXPECT_EQ(dialog->modal(nullptr, "Error Dialog", 16051, 0, nullptr, nullptr, &ended), kNoErr);
            log.push_back("error ended " + std::to_string(ended));
            // The outer dialog's items still answer.
            EXPECT_EQ(item->set_int_value(outer_spin, 9), kNoErr);
        } else {
            log.push_back("inner set " + std::to_string(int_of(it)) + " open " +
                          std::to_string(host.dialogs().open_dialogs()));
        }
    };
    // Scripts are taken in the order dialogs open: the outer dialog gets the first one pushed, and
    // the nested dialog gets the next.
    host.dialogs().push_script("click Nest; ok");
    host.dialogs().push_script("set 4 3; ok");
    EXPECT_EQ(host.dialogs().scripts_left(), 2u);
    // After the nested dialogs return, the outer script goes on with "ok". The outer OK has no
    // notify proc, so it ends with 1.
    EXPECT_EQ(open(kSettingsDialog, "Outer"), 1);
    EXPECT_EQ(error(), "");
    EXPECT_EQ(host.dialogs().scripts_left(), 0u);
    // All nested modal loops have unwound, and no dialog is left open.
    EXPECT_EQ(host.dialogs().open_dialogs(), 0);
    EXPECT_EQ(log, (std::vector<std::string>{"nest 1", "inner set 3 open 2", "inner ended 1", "error ended 1"}));
    // shown records every dialog in the order it opened, nested ones included, each with the
    // result it ended with.
    const auto& shown = host.dialogs().shown();
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[0].name, "Outer");
    EXPECT_EQ(shown[1].name, "Inner");
    EXPECT_EQ(shown[2].name, "Error Dialog");
    for (const auto& s : shown) EXPECT_EQ(s.ended_with, 1) << s.name;
}

TEST_F(ModalLoop, AboutAndErrorDialogsAreRecordedAndClosedAtOnce) {
    // This script is not consumed by the About or error dialogs; scripts_left still counts it at
    // the end.
    host.dialogs().push_script("cancel");  // meant for a settings dialog, left alone
    int ok_notified = 0;
    // The About dialog creates item 1 itself. The init proc only finds it and hooks its notify
    // proc, to count the single automatic press of OK.
    on_init = [&](KADMDialog d) {
        KADMItem ok = nullptr;
        dialog->get_item(d, 1, &ok);
        item->set_notify_proc(ok, notify_proc);
    };
    on_notify = [&](KADMItem it, KADMNotifier n) {
        ++ok_notified;
        item->default_notify(it, n);
    };
    EXPECT_EQ(open(16050, "About Dialog"), 1);
    // The About dialog pressed OK exactly once and closed with 1, without any script.
    EXPECT_EQ(ok_notified, 1);

    // The error dialog: its init proc fills the message and code; item 1's
    // notify proc here forgets the default handling, yet the dialog closes.
    on_init = [&](KADMDialog d) {
        KADMItem it = nullptr;
        dialog->get_item(d, 1, &it);
        item->set_notify_proc(it, notify_proc);
        dialog->get_item(d, 2, &it);
        item->set_text(it, "The filter cannot complete because of an unknown error.");
        dialog->get_item(d, 3, &it);
        item->set_text(it, "!MEM");
    };
    // This proc never calls default_notify, yet the error dialog still ends with 1.
    on_notify = [&](KADMItem, KADMNotifier) { ++ok_notified; };
    EXPECT_EQ(open(16051, "Error Dialog"), 1);
    EXPECT_EQ(ok_notified, 2);
    EXPECT_EQ(error(), "");
    // Neither dialog consumed the pushed "cancel", so it is still waiting.
    EXPECT_EQ(host.dialogs().scripts_left(), 1u);

    const auto& shown = host.dialogs().shown();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].name, "About Dialog");
    EXPECT_EQ(shown[0].resource_id, 16050);
    EXPECT_EQ(shown[0].caption, "Test Plugin About");
    // Each recorded item text is paired with its item id. Item 1 keeps its "&OK" text here, while
    // the error dialog's item 1 reads "OK".
    EXPECT_EQ(shown[0].item_texts,
              (std::vector<std::pair<int, std::string>>{{1, "&OK"}, {65535, "Plugin Name: Test"}}));
    EXPECT_EQ(shown[1].caption, "Plug-in Error");
    // Items 2 and 3 hold the texts the init proc set, and item 4 was left empty.
    EXPECT_EQ(shown[1].item_texts,
              (std::vector<std::pair<int, std::string>>{
                  {1, "OK"}, {2, "The filter cannot complete because of an unknown error."}, {3, "!MEM"}, {4, ""}}));
    EXPECT_EQ(shown[1].ended_with, 1);
}

TEST_F(ModalLoop, ModalRefusesUnknownResourcesAndTypesAndPassesOnAFailedInit) {
    int32_t ended = -1;
    // An unknown resource id is refused before any dialog is shown.
    EXPECT_EQ(dialog->modal(nullptr, "TK57_Test", 16999, 0, init_proc, nullptr, &ended), kBadParameterErr);
    // A null pointer for the result is refused too, even for a known resource.
    EXPECT_EQ(dialog->modal(nullptr, "TK57_Test", kSettingsDialog, 0, init_proc, nullptr, nullptr),
              kBadParameterErr);
    // Neither refused call left a record in shown.
    EXPECT_TRUE(host.dialogs().shown().empty());

    on_init = [&](KADMDialog d) {
        // it starts non-null so the three refusals below are made without the out pointer being
        // relied on.
        KADMItem it = reinterpret_cast<KADMItem>(1);
        const KIntRect r{0, 0, 10, 10};
        // Three inputs are refused: an item type this loop does not know, a null rect and a null
        // out pointer.
        EXPECT_EQ(dialog->create_item(d, 5, "ADM Slider Type", &r, &it), kBadParameterErr);
        EXPECT_EQ(dialog->create_item(d, 5, kADMSpinEditType, nullptr, &it), kBadParameterErr);
        EXPECT_EQ(dialog->create_item(d, 5, kADMSpinEditType, &r, nullptr), kBadParameterErr);
    };
    // The init step fails with this code. modal returns the same code, reports the dialog as ended
    // with 2 and leaves no dialog open.
    init_result = kOutOfMemoryErr;
    host.dialogs().push_script("ok");
    EXPECT_EQ(dialog->modal(nullptr, "TK57_Test", kSettingsDialog, 0, init_proc, nullptr, &ended), kOutOfMemoryErr);
    EXPECT_EQ(ended, 2);
    EXPECT_EQ(host.dialogs().open_dialogs(), 0);
}

}  // namespace
}  // namespace kestrel::test

namespace kestrel::test {
namespace {

// Live events are asked for one at a time through the callback. A refused event is passed back as
// why on the next call, and the dialog stays open. When the callback answers nullopt, the dialog
// ends with 2 and sets no error.
TEST_F(ModalLoop, LiveEventsFeedTheSameLoopOneAtATimeAndARefusedOneKeepsTheDialogOpen) {
    std::vector<int32_t> values;
    on_init = [&](KADMDialog d) {
        KADMItem spin = add(d, 4, kADMSpinEditType);
        item->set_notify_proc(spin, notify_proc);
        add_button(d, 1, "OK");
        add_button(d, 2, "Cancel", false);
    };
    on_notify = [&](KADMItem it, KADMNotifier n) {
        if (id_of(it) == 4) values.push_back(int_of(it));
        item->default_notify(it, n);
    };
    struct Case {
        // A nullopt past the end of the list stands for the front end going away.
        std::vector<std::string> events;  // answered in turn; past the end: none (the front end went away)
        int32_t ended_with;
        std::vector<int32_t> values;      // what the spin edit's notify proc saw
        std::vector<std::string> refused; // the messages handed back
    };
    const Case cases[] = {
        {{"set 4 30", "set 4 31", "ok"}, 1, {30, 31}, {}},
        {{"set 4 30", "click 9", "frob", "set 4 32", "cancel"}, 2, {30, 32},
         {"event \"click 9\": no item 9", "bad event \"frob\": unknown event \"frob\""}},
        {{"set 4 30"}, 2, {30}, {}},
    };
    for (const Case& c : cases) {
        values.clear();
        std::vector<std::string> refused;
        std::size_t next = 0;
        // The callback is only asked while the dialog is open. It reads this case's list through
        // next, and why holds the refusal of the event it answered last.
        host.dialogs().set_live_events([&](const host::Dialog& d, const std::optional<std::string>& why) {
            EXPECT_FALSE(d.ended);
            if (why) refused.push_back(*why);
            // Once next passes the list's end, every later call answers nullopt.
            return next < c.events.size() ? std::optional<std::string>(c.events[next++]) : std::nullopt;
        });
        // The third case ends with 2 when events run out, and error() stays empty, unlike a script
        // that ends early.
        EXPECT_EQ(open(kSettingsDialog, "TK57_Test"), c.ended_with);
        EXPECT_EQ(error(), "");
        EXPECT_EQ(values, c.values);
        EXPECT_EQ(refused, c.refused);
    }
    // A pushed script still plays as a script: the command line's path is unchanged.
    values.clear();
    // The live callback from the last case is still set, yet a pushed script is played in its
    // place.
    EXPECT_EQ(run("set 4 7; ok"), 1);
    EXPECT_EQ(values, std::vector<int32_t>{7});
}

}  // namespace
}  // namespace kestrel::test
