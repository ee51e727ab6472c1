/* error_reporter.h: the "Plug-in Error" dialog for a failed message and the About
 * box, both from the deliverable's resources.
 */
#ifndef KESTREL_ERROR_REPORTER_H
#define KESTREL_ERROR_REPORTER_H

#include "shell/kestrel_shell.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Show a non-zero code in the "Plug-in Error" dialog with the message of the
 * error table; silent for "STOP" and without the dialog-manager suites. */
KSHELL_HIDDEN void shell_report_error(KSPMessageData* message, KResult code);
/* Show the About box (dialog 16050). */
KSHELL_HIDDEN void shell_about(KSPMessageData* message);
/* A notify proc that only runs the default handling (closes OK and Cancel). */
KSHELL_HIDDEN void shell_default_notify(KADMItem item, KADMNotifier notifier);

#ifdef __cplusplus
}
#endif

#endif /* KESTREL_ERROR_REPORTER_H */
