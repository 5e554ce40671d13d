#!/usr/bin/env bash
# Usage: cached_compile.sh REPOSITORY COMPILER ARGUMENTS...
# Compiles through ccache so that all checkouts of the repository share their object files.
set -euo pipefail
repository=$1
shift

# A precompiled header holds absolute paths, so each checkout makes its own. ccache identifies it by the
# checksum of the text it was made from, which is the same everywhere.
precompile_header() {
    local preprocess=() output
    "$@"
    while (($#)); do
        case $1 in
            -o) output=$2; shift ;;
            -MT | -MF) shift ;;
            -MD | -c) ;;
            -Xclang) [[ $2 == -emit-pch ]] || preprocess+=("$1" "$2"); shift ;;
            *) preprocess+=("$1") ;;
        esac
        shift
    done
    "${preprocess[@]}" -E -P -dD | sha256sum >"$output.sum"
    # ccache distrusts a header that was written in the second in which a compilation starts.
    sleep 1
}

# CMake names the header's text as well as its compiled form, by an absolute path that ccache would hash.
compile() {
    local command=()
    while (($#)); do
        if [[ $1 == -Xclang && $2 == -include ]]; then
            shift 4
        else
            command+=("$1")
            shift
        fi
    done
    CCACHE_BASEDIR=$repository CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1 CCACHE_PCH_EXTSUM=1 \
        CCACHE_SLOPPINESS=pch_defines,time_macros exec ccache "${command[@]}"
}

if [[ " $* " == *" -emit-pch "* ]]; then
    precompile_header "$@"
else
    compile "$@"
fi
