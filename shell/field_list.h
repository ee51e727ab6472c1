/* field_list.h: a filter's parameter block written once, as a list of fields.
 *
 * A filter lists its block's 32-bit fields in order, one row each, as an
 * X-macro taking the row macro F:
 *
 *   #define ZIGGURAT_FIELDS(F)                                        \
 *       F(preset, int)          -- last chosen presets entry        \
 *       F(view_zoom, real)      -- percent: zoom of the view         \
 *       F(preview, bool)        -- the Preview check box
 *
 * (with C comments where "--" stands here). Types are int (int32_t), real
 * (KReal) and bool (KBool). From the list come:
 *   - the record:        typedef struct ZigguratParameters { KSHELL_FIELD_MEMBERS(ZIGGURAT_FIELDS) } ...;
 *   - the index names:   namespace ziggurat_field { KSHELL_FIELD_INDEXES(ZIGGURAT_FIELDS) }
 *                        (ziggurat_field::view_zoom, ziggurat_field::count);
 *   - the layout checks: KSHELL_CHECK_FIELDS(ZigguratParameters, ziggurat_field, ZIGGURAT_FIELDS)
 *                        (every member at 4 x its index, nothing else in the record);
 *   - the field table:   KSHELL_FIELD_TABLE(ZIGGURAT_FIELDS), names and types by index, which the
 *                        dialog kit's bindings are checked against;
 *   - the "parameter_fields" resource, written at build time by shell/field_list_json.cpp.
 * The names are the ones the host's --set takes.
 */
#ifndef KESTREL_FIELD_LIST_H
#define KESTREL_FIELD_LIST_H

#include <stddef.h>
#include <stdint.h>

#include "kestrel_types.h"

/* The type of a field, as the field table and the resource name it. */
typedef enum KShellFieldType {
    kShellFieldTypeInt = 0,  /* int32_t */
    kShellFieldTypeReal = 1, /* KReal, 32-bit */
    kShellFieldTypeBool = 2  /* KBool, 0 or 1 */
} KShellFieldType;

/* One row of a field table. */
typedef struct KShellField {
    const char* name;     /* "view_zoom": lower case, words joined by underscores */
    int32_t type;         /* KShellFieldType */
} KShellField;

/* The C type and the table type of each row type. */
#define KSHELL_FIELD_CTYPE_int int32_t
#define KSHELL_FIELD_CTYPE_real KReal
#define KSHELL_FIELD_CTYPE_bool KBool
#define KSHELL_FIELD_TYPE_int kShellFieldTypeInt
#define KSHELL_FIELD_TYPE_real kShellFieldTypeReal
#define KSHELL_FIELD_TYPE_bool kShellFieldTypeBool

#define KSHELL_FIELD_MEMBER_(name, type) KSHELL_FIELD_CTYPE_##type name;
#define KSHELL_FIELD_INDEX_(name, type) name,
#define KSHELL_FIELD_ROW_(name, type) {#name, KSHELL_FIELD_TYPE_##type},

/* The members of the record, in list order. */
#define KSHELL_FIELD_MEMBERS(LIST) LIST(KSHELL_FIELD_MEMBER_)
/* Enumerators name = index, then count. */
#define KSHELL_FIELD_INDEXES(LIST) enum : int32_t { LIST(KSHELL_FIELD_INDEX_) count };
/* The initialiser of a KShellField array, in list order. */
#define KSHELL_FIELD_TABLE(LIST) {LIST(KSHELL_FIELD_ROW_)}

#ifdef __cplusplus
/* Compile-time checks that the record is exactly the list: each member at
 * four times its index, and the record's size the count's. */
#define KSHELL_CHECK_FIELD_(name, type)                                                          \
    static_assert(offsetof(KShellCheckedRecord_, name) == 4 * static_cast<size_t>(KShellCheckedIndex_::name), \
                  "field " #name " is not at its index");
#define KSHELL_CHECK_FIELDS(Record, index_ns, LIST)                                     \
    namespace kshell_field_check_##Record {                                             \
    using KShellCheckedRecord_ = Record;                                                \
    namespace KShellCheckedIndex_ = index_ns;                                           \
    LIST(KSHELL_CHECK_FIELD_)                                                           \
    static_assert(sizeof(Record) == 4 * static_cast<size_t>(index_ns::count),           \
                  #Record " holds only the listed fields");                             \
    }
#endif

#endif /* KESTREL_FIELD_LIST_H */
