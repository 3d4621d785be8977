#!/usr/bin/env bash
# Extracts every text the player reads from the sources into po/veldane.pot (GNU gettext's
# xgettext: texts written through Game::Tr and the tables' N_ marks) and merges it into
# each po/<language>.po, where new texts then wait for their translation.
#   scripts/update-pot.sh            write po/veldane.pot and merge the .po files
#   scripts/update-pot.sh --print    write the catalogue template to stdout only
set -euo pipefail
cd "$(dirname "$0")/.."
sources=$(git ls-files 'src/*.cpp' 'src/*.h' | LC_ALL=C sort)
extract() {
  # shellcheck disable=SC2086
  xgettext --from-code=UTF-8 --language=C++ --keyword= --keyword=Tr:1 --keyword=N_:1 \
    --sort-by-file --no-wrap --add-location=file --package-name=veldane --msgid-bugs-address=- \
    -o - $sources 2>/dev/null |
    # The header as the template of a UTF-8 catalogue, with no date (the file changes only
    # with its texts).
    sed -e 's/charset=CHARSET/charset=UTF-8/' -e '/^"POT-Creation-Date:/d' -e '/^"PO-Revision-Date:/d' \
      -e '/^#, fuzzy$/d' -e '/^# SOME DESCRIPTIVE TITLE/d' -e '/^# Copyright (C) YEAR/d' \
      -e '/^# This file is distributed/d' -e '/^# FIRST AUTHOR/d'
}
if [[ "${1:-}" == "--print" ]]; then
  extract
  exit 0
fi
{
  echo "# The texts of VELDANE, in the game's own Japanese. Each po/<language>.po translates them."
  echo '# "{0}", "{1}": the places of a name or a number; a translation keeps every one of them.'
  extract
} >po/veldane.pot
for po in po/*.po; do
  msgmerge --quiet --update --backup=none --no-wrap --no-fuzzy-matching "$po" po/veldane.pot
done
