#!/usr/bin/env bash
# The version just before a four-part version, as the upgrade test builds it:
#
#   previous_version.sh A.B.C.D      prints the highest version lower than A.B.C.D
#
# Counted down like a number whose digits are the parts, each part at most 65535 (a Windows
# version record has 16 bits a part): 0.1.0.9 gives 0.1.0.8, 0.1.1.0 gives 0.1.0.65535.
# 0.0.0.0 has none: exit 1.
set -euo pipefail
if [[ ! ${1:-} =~ ^([0-9]+)\.([0-9]+)\.([0-9]+)\.([0-9]+)$ ]]; then
    echo "previous_version.sh: not a version of four numbers: '${1:-}'" >&2
    exit 2
fi
parts=("${BASH_REMATCH[@]:1}")
for ((i = 3; i >= 0; i--)); do
    if ((10#${parts[i]} > 0)); then
        parts[i]=$((10#${parts[i]} - 1))
        for ((j = i + 1; j < 4; j++)); do parts[j]=65535; done
        (IFS=.; echo "${parts[*]}")
        exit 0
    fi
    parts[i]=0
done
echo "previous_version.sh: no version is lower than $1" >&2
exit 1
