#!/usr/bin/env bash
# Every #include of src/ points down the floors of docs/architecture.md.
exec python3 "$(dirname "$0")/check_layers.py" "$@"
