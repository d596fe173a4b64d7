#!/bin/sh
# Checks the XML files that the writer tests left in a folder with an independent parser: every
# .xml file must be well-formed, and for each X.xml.expect (an XPath on its first line, the value
# after it) xmllint must read that value from X.xml.
set -eu
folder=${1:?folder}
found=0
for file in "$folder"/*.xml; do
    [ -e "$file" ] || continue
    found=1
    xmllint --noout "$file"
done
if [ "$found" = 0 ]; then
    echo "no XML files in $folder" >&2
    exit 1
fi
for expect in "$folder"/*.xml.expect; do
    [ -e "$expect" ] || continue
    file=${expect%.expect}
    xpath=$(head -n 1 "$expect")
    want=$(tail -n +2 "$expect")
    got=$(xmllint --xpath "$xpath" "$file")
    if [ "$got" != "$want" ]; then
        echo "$file: $xpath gives '$got', expected '$want'" >&2
        exit 1
    fi
done
echo "xmllint: files in $folder are well-formed and read as expected"
