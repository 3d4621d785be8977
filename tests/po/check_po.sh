#!/bin/sh
# The message catalogues: every po/<language>.po compiles with msgfmt --check and has no
# untranslated or fuzzy message, po/veldane.pot holds exactly the texts the sources
# write, and each language translates every one of them.
#   check_po.sh SOURCE_DIR
set -eu
src=${1:?source folder}
fail() { echo "FAIL: $*" >&2; exit 1; }
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

for po in "$src"/po/*.po; do
  lang=$(basename "$po" .po)
  stats=$(LC_ALL=C msgfmt --check --statistics -o /dev/null "$po" 2>&1) || fail "$lang: msgfmt --check: $stats"
  echo "$lang: $stats"
  case "$stats" in
    *untranslated*|*fuzzy*) fail "$lang has untranslated or fuzzy messages" ;;
  esac
done

# The template against a fresh extraction: no text missing, none left over.
"$src"/scripts/update-pot.sh --print >"$tmp/fresh.pot"
msgcmp --use-untranslated "$src"/po/veldane.pot "$tmp/fresh.pot" ||
  fail "po/veldane.pot lacks texts of the sources: run scripts/update-pot.sh"
msgcmp --use-untranslated "$tmp/fresh.pot" "$src"/po/veldane.pot ||
  fail "po/veldane.pot holds texts the sources no longer write: run scripts/update-pot.sh"
# Each language translates every text of the template.
for po in "$src"/po/*.po; do
  msgcmp "$po" "$src"/po/veldane.pot || fail "$(basename "$po") does not translate every text"
done
echo "the catalogues are complete"
