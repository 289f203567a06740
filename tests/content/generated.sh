#!/usr/bin/env bash
# The committed generated content equals what its generator writes now, and the generator's
# check notices an edited text that was not regenerated (the texts are the source of truth).
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/../.."
python3 tools/content/make_scene.py --check

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
cp -r content "$tmp/content"
sed -i '1s/.*/An edited question nobody regenerated?/' "$tmp/content/texts/questions.en.txt"
if python3 tools/content/make_scene.py --check --root "$tmp/content" 2>"$tmp/err"; then
  echo "an edited text passed the check" >&2
  exit 1
fi
grep -q "scene/main.json" "$tmp/err" || { cat "$tmp/err" >&2; exit 1; }
python3 tools/content/make_scene.py --root "$tmp/content"
grep -q "An edited question nobody regenerated?" "$tmp/content/scene/main.json"
python3 tools/content/make_scene.py --check --root "$tmp/content"
echo "generated content is fresh; an edited text fails the check until regenerated"
