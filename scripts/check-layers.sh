#!/usr/bin/env bash
# Fails when a file includes from a layer above its own. The layers, lowest
# first: platform (<tavwin/...>), resources, core, model, lm4f, forms, and
# module, the composition root above them all; a layer may include its own
# folder and those below it. The host stand-in may include only platform,
# its own folder, core's host protocol and the kernel-object declarations of
# model it needs to read a lent object (as the test's host side of a lent
# object does). No file includes from tests/, nor by a path with "..".
set -euo pipefail
cd "$(dirname "$0")/.."

folders=(platform resources core model lm4f forms module host)
mapfile -t files < <(find "${folders[@]}" tests/model/host_kernel_reader.* -type f \
  \( -name '*.h' -o -name '*.hpp' -o -name '*.c' -o -name '*.cpp' \) | sort)

program='
BEGIN {
  split("platform resources core model lm4f forms module", order, " ")
  for (i in order) rank[order[i]] = i + 0
  rank["tavwin"] = rank["platform"]
  split("core/host_protocol.h model/zova_kernel_obj_base.h model/zova_task.h model/zova_isr.h " \
        "model/zova_semaphore.h model/zova_event_flag.h model/zova_mailbox.h", allowed, " ")
  for (i in allowed) hostMay[allowed[i]] = 1
  files = 0; includes = 0; faults = 0
}
function fault(text) {
  print FILENAME ":" FNR ": " text
  faults++
}
FNR == 1 {
  files++
  folder = FILENAME
  sub(/\/.*/, "", folder)
  directory = FILENAME
  sub(/\/[^\/]*$/, "", directory)
  if (FILENAME ~ /^tests\/model\/host_kernel_reader\./) folder = "host"
}
/^[ \t]*#[ \t]*include[ \t]*[<"]/ {
  includes++
  path = $0
  sub(/^[^<"]*[<"]/, "", path)
  sub(/[>"].*$/, "", path)
  if (path ~ /(^|\/)\.\.(\/|$)/) { fault(folder " includes " path " by a path with \"..\"; name its folder"); next }
  top = path
  if (!sub(/\/.*/, "", top) || index(path, directory "/") == 1) next  # a file of its own folder
  if (top == "tests") { fault(folder " includes " path " of the tests"); next }
  if (folder == "host") {
    if (top == "tavwin" || top == "host" || (path in hostMay) || !(top in rank)) next
    fault("the host includes " path "; it may include only platform, host, core/host_protocol.h and the " \
          "kernel-object declarations of model")
    next
  }
  if (top == "host") { fault(folder " includes " path " of the host stand-in"); next }
  if (!(top in rank)) next  # a header of another library
  if (rank[top] > rank[folder]) fault(folder " includes " path ", a layer above it")
}
END {
  if (faults) {
    print faults " include(s) against the layers"
    exit 1
  }
  print "layers: " includes " includes of " files " files, none upward"
}
'
awk "$program" "${files[@]}"
