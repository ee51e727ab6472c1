/* text_helpers.h: zero-terminated and length-prefixed texts (one length byte,
 * then the characters), as the host's string resources and number parser
 * take them.
 */
#ifndef KESTREL_TEXT_HELPERS_H
#define KESTREL_TEXT_HELPERS_H

#include "shell/kestrel_shell.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Length of a zero-terminated text. */
KSHELL_HIDDEN int32_t shell_text_length(const char* text);
/* Turn a zero-terminated text into a length-prefixed one in place; a text of
 * 256 characters or more is left unchanged and 0 is answered, else 1. */
KSHELL_HIDDEN KBool shell_c_to_pascal(char* text);
/* Turn a length-prefixed text back into a zero-terminated one in place (the
 * buffer holds at least length + 1 bytes). */
KSHELL_HIDDEN void shell_pascal_to_c(char* text);
/* Write a four-character code as a length-prefixed text of four characters,
 * first character from the most significant byte (5 bytes). */
KSHELL_HIDDEN void shell_code_to_pascal(KResult code, char* out_text);

#ifdef __cplusplus
}
#endif

#endif /* KESTREL_TEXT_HELPERS_H */
