/* plugin_resources.h: the resource numbers and dialog items that a plug-in
 * and its host must agree on. The plug-in reads its strings and opens its
 * dialogs by these numbers; the host loads them from the plug-in's resources
 * and drives the dialogs it recognises by them.
 */
#ifndef KESTREL_PLUGIN_RESOURCES_H
#define KESTREL_PLUGIN_RESOURCES_H

enum {
    kPluginPropertyListResource = 16000, /* property list: vendor "ADBE", kind "SPEA", interface 2, entry point */
    kRegistrationStringsResource = 16000, /* string list: menu category (entry 1) and title (entry 2) */
    kErrorStringsResource = 16050,       /* string list: the error table, code and message pairs */
    kAboutDialogResource = 16050,        /* dialog: the About box */
    kErrorDialogResource = 16051,        /* dialog: "Plug-in Error" */
    kSettingsDialogResource = 16100      /* dialog: the empty settings dialog a filter fills with items */
};

/* The items of the error dialog besides OK (item 1). */
enum {
    kErrorDialogMessageItem = 2, /* static text: the message of the error table */
    kErrorDialogCodeItem = 3     /* static text: the code as the user reads it, "-108" or "!MEM" */
};

#endif /* KESTREL_PLUGIN_RESOURCES_H */
