// field_list_test.cpp: each deliverable's field list is the one source of
// its parameter block: the "parameter_fields" resource the host reads (and
// --set uses) is the list, and the shell accepts the block only when the
// dialog's bindings agree with it. The binding check itself is tested on
// small tables that disagree in each way it looks for.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <vector>

#include "filters/glyphstorm/glyphstorm_parameters.h"
#include "filters/scatterbox/scatterbox_parameters.h"
#include "filters/tapestry/tapestry_parameters.h"
#include "filters/wanderlust/wanderlust_parameters.h"
#include "filters/ziggurat/ziggurat_parameters.h"
#include "host/adm/dialog_manager.hpp"
#include "host/core/host.hpp"
#include "host/plugins/plugin_manager.hpp"
#include "shell/dialog_kit.h"

namespace kestrel::test {
namespace {

// Each table is expanded from the filter's own field list macro, the same list the parameter block
// is built from.
const KShellField kWanderlust[] = KSHELL_FIELD_TABLE(WANDERLUST_FIELDS);
const KShellField kZiggurat[] = KSHELL_FIELD_TABLE(ZIGGURAT_FIELDS);
const KShellField kScatterbox[] = KSHELL_FIELD_TABLE(SCATTERBOX_FIELDS);
const KShellField kTapestry[] = KSHELL_FIELD_TABLE(TAPESTRY_FIELDS);
const KShellField kGlyphstorm[] = KSHELL_FIELD_TABLE(GLYPHSTORM_FIELDS);

struct ListCase {
    const char* name;
    std::span<const KShellField> fields;
};

class FieldListTest : public ::testing::TestWithParam<ListCase> {};

// Shell field types map to the host's types; any type other than real or bool is taken as Int.
host::ParameterField::Type host_type(int32_t type) {
    switch (type) {
        case kShellFieldTypeReal: return host::ParameterField::Type::Real;
        case kShellFieldTypeBool: return host::ParameterField::Type::Bool;
        default: return host::ParameterField::Type::Int;
    }
}

// The resource's fields must match the table one to one in name and type, with each index equal to
// its position.
TEST_P(FieldListTest, ResourceIsTheListAndTheDialogAgreesWithIt) {
    const ListCase& c = GetParam();
    host::Host host;
    host::Plugin* plugin = host.plugins().load_file(std::string(KESTREL_PLUGIN_DIR) + "/lib" + c.name + ".so");
    ASSERT_NE(plugin, nullptr);
    const auto& resource = plugin->resources.parameter_fields;
    ASSERT_EQ(resource.size(), c.fields.size());
    for (std::size_t i = 0; i < resource.size(); ++i) {
        EXPECT_EQ(resource[i].name, c.fields[i].name) << i;
        EXPECT_EQ(resource[i].type, host_type(c.fields[i].type)) << c.fields[i].name;
        EXPECT_EQ(resource[i].index, static_cast<int>(i));
    }
    // A block whose dialog disagreed with the list would be refused here.
    host.plugins().start_all();
    host::Filter* filter = host.plugins().find_filter(c.name);
    ASSERT_NE(filter, nullptr);
    host.dialogs().push_script("cancel");
    // With "cancel" pushed, kCanceledErr shows the block was accepted and its dialog actually ran
    // and was cancelled.
    EXPECT_EQ(host.plugins().get_parameters(*filter), kCanceledErr);
    host.plugins().shutdown_all();
}

// The ranges the resource carries come from the dialog: every default lies
// inside its field's range (so --set can always give the defaults back).
TEST_P(FieldListTest, EveryDefaultLiesInItsFieldsRange) {
    const ListCase& c = GetParam();
    host::Host host;
    host.plugins().load_file(std::string(KESTREL_PLUGIN_DIR) + "/lib" + c.name + ".so");
    host.plugins().start_all();
    host::Filter* filter = host.plugins().find_filter(c.name);
    ASSERT_NE(filter, nullptr);
    host.dialogs().push_script("cancel");
    // The result is ignored here; only the default block left in filter->parameters is examined.
    host.plugins().get_parameters(*filter);
    ASSERT_NE(filter->parameters, nullptr);
    // The block is read as consecutive 4-byte slots, with field i at offset 4*i.
    const auto* block = static_cast<const char*>(*filter->parameters);
    int ranged = 0;
    for (const host::ParameterField& f : filter->plugin->resources.parameter_fields) {
        // Fields without a range are skipped; ranged counts the rest.
        if (!f.min) continue;
        ++ranged;
        double value = 0;
        if (f.type == host::ParameterField::Type::Real) {
            // memcpy reads the 4-byte slot without relying on the block's alignment; real fields
            // are read as float and all others as int32.
            float r;
            std::memcpy(&r, block + 4 * f.index, 4);
            value = r;
        } else {
            std::int32_t i;
            std::memcpy(&i, block + 4 * f.index, 4);
            value = i;
        }
        EXPECT_GE(value, *f.min) << f.name;
        EXPECT_LE(value, *f.max) << f.name;
    }
    // At least one field must carry a range, or the loop would check nothing.
    EXPECT_GT(ranged, 0);
    host.plugins().shutdown_all();
}

// Ranges from each source: spin edits, the view zoom, popups and the rows
// Scatterbox's shape page binds by kind.
TEST(FieldRanges, ComeFromEveryKindOfBinding) {
    struct Case {
        const char* deliverable;
        const char* field;
        double min, max;
    } cases[] = {
        {"TK57_Scatterbox", "number_of_shapes", 2, 1000},
        {"TK57_Scatterbox", "view_zoom", 1, 500},
        {"TK57_Scatterbox", "region", 0, 9},
        {"TK57_Scatterbox", "polygon_points_max", 2, 70},
        {"TK57_Scatterbox", "decay_min", 1, 1000},
        {"TK57_Wanderlust", "copies", 3, 2000},
        {"TK57_Wanderlust", "scale_step", -130, 130},
        {"TK57_Tapestry", "layout", 0, 23},
        {"TK57_Glyphstorm", "pulse", 1, 100},
    };
    // Each case loads its deliverable in a fresh host and compares the resource's range for one
    // field.
    for (const Case& c : cases) {
        host::Host host;
        host::Plugin* plugin = host.plugins().load_file(std::string(KESTREL_PLUGIN_DIR) + "/lib" + c.deliverable + ".so");
        ASSERT_NE(plugin, nullptr);
        const host::ParameterField* f = plugin->resources.field(c.field);
        ASSERT_NE(f, nullptr) << c.field;
        ASSERT_TRUE(f->min && f->max) << c.field;
        EXPECT_EQ(*f->min, c.min) << c.field;
        EXPECT_EQ(*f->max, c.max) << c.field;
    }
}

INSTANTIATE_TEST_SUITE_P(Deliverables, FieldListTest,
                         ::testing::Values(ListCase{"TK57_Wanderlust", kWanderlust},
                                           ListCase{"TK57_Ziggurat", kZiggurat},
                                           ListCase{"TK57_Scatterbox", kScatterbox},
                                           ListCase{"TK57_Tapestry", kTapestry},
                                           ListCase{"TK57_Glyphstorm", kGlyphstorm}),
                         [](const ::testing::TestParamInfo<ListCase>& info) { return std::string(info.param.name); });

// A block of six fields: 0 int, 1 real, 2 bool, 3 int (page), 4..7 bounds
// ints, 8 bounds saved.
#define PROBE_FIELDS(F) \
    F(preset, int)      \
    F(zoom, real)       \
    F(preview, bool)    \
    F(page, int)        \
    F(left, int)        \
    F(top, int)         \
    F(right, int)       \
    F(bottom, int)      \
    F(saved, bool)
// The probe table has nine fields, which is why 9 is passed as the count below.
const KShellField kProbe[] = KSHELL_FIELD_TABLE(PROBE_FIELDS);

// The dialog's role fields point at the probe table: preset 0 (int), view zoom 1 (real), preview 2
// (bool), page 3 (int) and bounds from 4. The bounds take four ints (4 to 7) and the saved flag
// after them (8).
KShellDialog probe_dialog(const KShellItem* items, int32_t count) {
    KShellDialog d{};
    d.items = items;
    d.item_count = count;
    d.preview_field = 2;
    d.preset_field = 0;
    d.view_zoom_field = 1;
    d.page_field = 3;
    d.bounds_field = 4;
    return d;
}

struct BindingCase {
    const char* what;
    KShellItem item;
    bool agrees;
};

class DialogBindingTest : public ::testing::TestWithParam<BindingCase> {};

TEST_P(DialogBindingTest, FindsTheItemThatDisagrees) {
    const BindingCase& c = GetParam();
    // Item 0 is a plain text button with no binding, so any disagreement must come from item 1.
    const KShellItem items[] = {{.id = 1, .type = kKitTextButton}, c.item};
    const KShellDialog d = probe_dialog(items, 2);
    // shell_dialog_first_unbound answers -1 when every binding agrees, else the index of the first
    // item that disagrees, here 1.
    EXPECT_EQ(shell_dialog_first_unbound(&d, kProbe, 9), c.agrees ? -1 : 1) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Items, DialogBindingTest,
    ::testing::Values(
        BindingCase{"int spin edit on an int field",
                    {.id = 5, .type = kKitIntSpinEdit, .field = 0, .field_kind = kKitFieldInt}, true},
        BindingCase{"real spin edit on a real field",
                    {.id = 5, .type = kKitRealSpinEdit, .field = 1, .field_kind = kKitFieldReal}, true},
        BindingCase{"no field", {.id = 5, .type = kKitCheckBox, .field = -1, .field_kind = kKitFieldBool}, true},
        BindingCase{"a row that names no field", {.id = 5, .type = kKitIntSpinEdit}, true},
        BindingCase{"int spin edit on a real field",
                    {.id = 5, .type = kKitIntSpinEdit, .field = 1, .field_kind = kKitFieldInt}, false},
        BindingCase{"check box read as an int",
                    {.id = 5, .type = kKitCheckBox, .field = 2, .field_kind = kKitFieldInt}, false},
        BindingCase{"popup on a bool field",
                    {.id = 5, .type = kKitPopup, .field = 2, .field_kind = kKitFieldPopup}, false},
        BindingCase{"field past the end",
                    {.id = 5, .type = kKitCheckBox, .field = 9, .field_kind = kKitFieldBool}, false}),
    [](const ::testing::TestParamInfo<BindingCase>& info) { return "case" + std::to_string(info.index); });

TEST(DialogBindingRoles, ARoleFieldOfTheWrongTypeIsCaught) {
    KShellDialog d = probe_dialog(nullptr, 0);
    // With no items and every role on a field of the right type, the dialog agrees.
    EXPECT_EQ(shell_dialog_first_unbound(&d, kProbe, 9), -1);
    d.view_zoom_field = 0;  // the view zoom is a real
    // A role field of the wrong type is reported as 0.
    EXPECT_EQ(shell_dialog_first_unbound(&d, kProbe, 9), 0);
    d = probe_dialog(nullptr, 0);
    d.bounds_field = 5;  // the saved flag would fall past the end
    // With bounds at 5, the four ints take 5 to 8 and the saved flag would need field 9, which
    // does not exist.
    EXPECT_EQ(shell_dialog_first_unbound(&d, kProbe, 9), 0);
}

}  // namespace
}  // namespace kestrel::test
