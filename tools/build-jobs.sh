#!/usr/bin/env bash
# Prints how many compile jobs this machine can run at once: one per core, but no more than
# one per 1.5 GB of free memory, since a sanitized C++ compile can take that much and a job
# the kernel kills fails the build with no message.
cores=$(nproc)
free_kb=$(awk '/^MemAvailable:/ {print $2}' /proc/meminfo 2>/dev/null || echo 0)
by_memory=$((free_kb / 1572864))
jobs=$((by_memory < cores ? by_memory : cores))
echo $((jobs < 1 ? 1 : jobs))
