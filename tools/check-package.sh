#!/usr/bin/env bash
# Proves that a built Debian package holds what the programs need, without
# installing it: the package is unpacked into a temporary root, the unpacked
# ordu-batch runs the shipped example from an empty folder to a PDF (seeded
# from the unpacked /usr/share/ordu, which it finds beside its bin/ folder,
# and rendering through the unpacked Folior), every program answers
# --version with the package's version, and the desktop entry, the AppStream
# metadata and lintian find no error. A file missing from the package fails.
#   tools/check-package.sh build/ordu_<version>_amd64.deb
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
deb=$(realpath "$1")
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

fail() {
  echo "package check: $*" >&2
  exit 1
}

root="$scratch/root"
dpkg-deb -x "$deb" "$root"
version=$(dpkg-deb -f "$deb" Version)
shipped="$root/usr/share/ordu"

# Every file of data/ and the printed guide are in the package.
while IFS= read -r -d '' file; do
  [ -f "$shipped/$file" ] || fail "data/$file is missing from /usr/share/ordu"
done < <(cd "$here/data" && find . -type f -printf '%P\0')
[ -f "$shipped/Opis/BroszuraOrdu.pdf" ] || fail "the user's guide is missing from /usr/share/ordu/Opis"

for program in Ordu Folior ordu-batch; do
  answer=$(env -i PATH=/usr/bin:/bin "$root/usr/bin/$program" --version) || fail "$program --version failed"
  [ "$answer" = "$program $version" ] || fail "$program --version says \"$answer\", the package is $version"
  [ -f "$root/usr/share/man/man1/$program.1.gz" ] || fail "the manual page of $program is missing"
done

# The example from an empty program folder, as a fresh user runs it: the
# folder is seeded from the unpacked data, so each seeded file must be the
# package's own.
work="$scratch/work"
mkdir -p "$work" "$scratch/home"
env -i PATH=/usr/bin:/bin HOME="$scratch/home" \
  "$root/usr/bin/ordu-batch" --folder "$work" --pdf "$work/example.pdf" >"$scratch/out.txt" 2>"$scratch/err.txt" ||
  { cat "$scratch/err.txt" >&2; fail "the unpacked ordu-batch did not run the example"; }
head -c 5 "$work/example.pdf" | grep -q '%PDF-' || fail "the example's report was not written as PDF"
while IFS= read -r -d '' file; do
  cmp -s "$shipped/$file" "$work/$file" || fail "$file was not seeded from the unpacked /usr/share/ordu"
done < <(cd "$shipped" && find . -type f -printf '%P\0')

desktop-file-validate "$root/usr/share/applications/pl.ordu.Ordu.desktop"
appstreamcli validate --no-net "$root/usr/share/metainfo/pl.ordu.Ordu.metainfo.xml" >/dev/null ||
  fail "the AppStream metadata does not validate"
lintian --fail-on error "$deb"
echo "Package $(basename "$deb") checked: it runs the example unpacked."
