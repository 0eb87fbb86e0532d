#!/usr/bin/env bash
# A tour of kzhost on the files of this folder. `make run` builds and runs it.
set -euo pipefail
cd "$(dirname "$0")/.."

heading() { printf '\n== %s\n' "$*"; }

# Prints a command as it would be typed, then runs it.
kzhost() {
  local shown=() word
  for word in "$@"; do
    if [[ $word =~ ^[A-Za-z0-9_./:=@-]+$ ]]; then shown+=("$word"); else shown+=("'${word//\'/\'\\\'\'}'"); fi
  done
  printf '\n$ kzhost %s\n' "${shown[*]}"
  build/bin/kzhost "$@"
}

heading "The module: what it offers, and commands for the painter"
kzhost describe | cut -c 1-116 | sed -n '1,6p'
kzhost call 74 10 20 110 70 255
kzhost call 76 ABC hello

heading "An agenda: the appointments of a calendar, their occurrences, and one day exported"
kzhost agenda list examples/team.ics
kzhost agenda list examples/team.ics --from 2024-03-04 --to 2024-03-15
kzhost agenda export examples/team.ics -o build/tuesday.ics --from 2024-03-12 --to 2024-03-12
cat build/tuesday.ics

heading "A Gantt chart: six tasks on two ranges a day, one day off, and links of three kinds"
kzhost gantt examples/plan.json

heading "A letter: its placeholders filled, one of them split across two formats, its order number bold, and saved as DOCX"
kzhost doc find examples/letter.rtf '[name]'
kzhost doc save examples/letter.rtf -o build/letter.docx \
  --replace '[date]' '4 March 2024' --replace '[title]' 'Ms' --replace '[name]' 'Ada Lovelace' \
  --replace '[item]' 'an oak bookcase' --replace '[shipping]' 'Friday 8 March' --replace '[order]' 'NJ-2041' \
  --bold 'NJ-2041'
kzhost doc paragraphs build/letter.docx

heading "A pivot table: two years of sales from an SQLite file with no index, by quarter and city, then by customer and year"
python3 examples/sales.py build/sales.db
kzhost pivot build/sales.db --source SALES --row D:year --row D:quarter --column CITY --measure sum:AMOUNT --totals
kzhost pivot build/sales.db --source SALES --row CUSTOMER.NAME --column D:year --measure count --measure average:AMOUNT --cells

heading "The filled letter laid out and painted: one PDF, and a PNG for each page"
kzhost doc render build/letter.docx -o build/letter.pdf
kzhost doc render build/letter.docx -o build/letter.png
printf '\nThe letter is in build/letter.pdf and build/letter-1.png.\n'
