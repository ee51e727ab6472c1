// host_include_probe.cpp: a plug-in source that reaches into the host. It
// must not compile: plug-ins see only sdk/ and shell/ (and filters/), and
// the test beside it checks that the compiler cannot find the host header.
#include "host/document/document.hpp"
#include "shell/kestrel_shell.h"
