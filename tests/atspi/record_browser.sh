#!/bin/sh
# The web browser of the window tests (run.sh makes it the desktop's default
# for web pages): it only notes what it was asked to open, one line a call, in
# the file named by TESSARINE_BROWSER_LOG.
printf '%s\n' "$*" >>"$TESSARINE_BROWSER_LOG"
