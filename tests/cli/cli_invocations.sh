#!/usr/bin/env bash
# quillmark-cli invocations as a table: each row runs the program in an empty folder and checks its exit
# status, a text its standard error must hold (or that it is empty), and the exact files the folder holds
# afterwards (so that no temporary file is left behind). Written EPS files are checked with epstool.
#
#   cli_invocations.sh PROGRAM CLI_SOURCE_DIR
set -uo pipefail

CLI=$1
CLI_SOURCES=$2
for tool in epstool jq qpdf pngcheck tiffinfo; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed (scripts/deps installs it)"; exit 77; }
done

ROOT=$(mktemp -d "${TMPDIR:-/tmp}/quillmark-cli-test-XXXXXX")
trap 'chmod -R u+w "$ROOT"; rm -rf "$ROOT"' EXIT
F=$ROOT/fixtures
mkdir -p "$F"
# Documents carry this time in every row, so that runs compare byte for byte.
export TZ=UTC SOURCE_DATE_EPOCH=1709802303

# --- CSV fixtures -----------------------------------------------------------------------------------------
printf 'part1,part2,colour2,mag\n1234,567,#ff0000,150\n42,,,\n' >"$F/good.csv"
printf '1234,567\n42,7\n' >"$F/no-header.csv"
: >"$F/empty.csv"
printf '\n\n' >"$F/blank.csv"
printf 'part1,colur2\n1,#ff0000\n' >"$F/unknown-column.csv"
printf 'part1,part1\n1,2\n' >"$F/twice.csv"
printf 'part1,mag\n1,100\n2\n3,100,7\n4,100\n' >"$F/column-count.csv"
printf 'part1,mag\n12a,100\n13,big\n14,1e3\n15,100\n' >"$F/non-numeric.csv"
printf 'part1\n1\n70000\n65534\n' >"$F/too-large.csv"
printf 'part1,name\n1,"a ""quoted"" name"\n2,"two\nlines"\n3,"x"y\n4,ab"c\n5,"plain, with comma"\n' >"$F/quotes.csv"
printf '\xef\xbb\xbfpart1,colour1\r\n11,"0,0,255"\r\n12,#00ff00\r\n' >"$F/bom-crlf.csv"
printf 'part1;mag\n21;200\n22;\n' >"$F/semicolons.csv"
{
    printf 'part1,name\n1,short\n2,'
    head -c 10485760 /dev/zero | tr '\0' 'x'
    printf '\n3,after\n'
} >"$F/long-line.csv"
printf 'part1\n1\n\n\n2\n' >"$F/blank-lines.csv"
printf 'part1,name\n1,ok\n2,sub/dir\n3,..\n' >"$F/bad-names.csv"
printf 'part1,part2,part3\n1,,3\n,2,\n' >"$F/part-gaps.csv"
printf 'part1\n1\n1\n' >"$F/same-name.csv"
{ echo part1,name; seq 1 200 | sed 's/$/,same/'; } >"$F/same-200.csv"
printf 'part1,name\n1,"never closed\n2,x\n' >"$F/unclosed-quote.csv"
printf 'part1,mag,height,bwa,margin\n5,600,1,-200,31\n' >"$F/clamped.csv"
{ echo part1,part2; seq 1 2000 | sed 's/$/,7/'; } >"$F/many-rows.csv"
printf 'just some notes\n' >"$F/notes.txt"
printf 'part1,colour1\n12,"cmyk=0,100,100,0"\n34,"spot=Brand Red@0,90,85,0"\n56,"spot=Red@0,0,0"\n' >"$F/inks.csv"
printf 'part1,type\n4,two-track\n131070,one-value\n1234,\n2,one-value\n5,three-track\n' >"$F/types.csv"
printf 'PART1, Colour1 ,Color2,part2\n7,#000000,#ff0000,8\n' >"$F/header-spelling.csv"

# --- the driver -------------------------------------------------------------------------------------------
failures=0
cases=0

fail()
{
    echo "FAIL: $1: $2" >&2
    [ -s "$CASE/stderr" ] && sed 's/^/    stderr: /' "$CASE/stderr" | head -c 2000 >&2
    failures=$((failures + 1))
}

# check NAME STATUS STDERR FILES [--setup CMD] [--after CMD] [--stdin FILE] [--pipe CMD] [--env VAR=VALUE] -- ARGUMENTS...
#   STDERR: a text standard error must hold, or "" for none at all.
#   FILES:  the names the folder holds afterwards, sorted and separated by "|", "" for none, "*" unchecked.
#   --after: a command run in the folder afterwards that must succeed ($CASE/stdout is standard output).
#   --pipe: a command whose output reaches standard input through a pipe, as it writes it.
check()
{
    local name=$1 status=$2 stderr=$3 files=$4
    shift 4
    local setup="" after="" stdin=/dev/null pipe=""
    local -a env=()
    while [ "$1" != -- ]; do
        case $1 in
            --setup) setup=$2 ;;
            --after) after=$2 ;;
            --stdin) stdin=$2 ;;
            --pipe) pipe=$2 ;;
            --env) env+=("$2") ;;
        esac
        shift 2
    done
    shift
    cases=$((cases + 1))
    CASE=$ROOT/case-$cases
    mkdir -p "$CASE/work"
    (
        cd "$CASE/work" || exit 99
        [ -z "$setup" ] || eval "$setup" || exit 99
        if [ -n "$pipe" ]; then
            eval "$pipe" | env "${env[@]}" "$CLI" "$@" >"$CASE/stdout" 2>"$CASE/stderr"
            exit "${PIPESTATUS[1]}"
        fi
        env "${env[@]}" "$CLI" "$@" <"$stdin" >"$CASE/stdout" 2>"$CASE/stderr"
    )
    local got=$?
    [ "$got" -eq "$status" ] || fail "$name" "exit status $got, expected $status"
    if [ -z "$stderr" ]; then
        [ ! -s "$CASE/stderr" ] || fail "$name" "standard error is not empty"
    elif ! grep -qF -- "$stderr" "$CASE/stderr"; then
        fail "$name" "standard error does not say: $stderr"
    fi
    if [ "$files" != "*" ]; then
        local listing
        listing=$(cd "$CASE/work" && LC_ALL=C ls -A | paste -sd '|')
        [ "$listing" = "$files" ] || fail "$name" "the folder holds [$listing], expected [$files]"
    fi
    if [ -n "$after" ] && ! (cd "$CASE/work" && eval "$after") >"$CASE/after" 2>&1; then
        fail "$name" "the check afterwards failed: $after"
        sed 's/^/    /' "$CASE/after" >&2
    fi
    # Every document written is well-behaved EPS to an independent reader.
    local document
    document=$(cd "$CASE/work" && for f in *.eps */*.eps; do
        [ -f "$f" ] && is_document "$f" && { echo "$f"; break; }
    done)
    if [ -n "$document" ] && ! epstool --test-eps "$CASE/work/$document" >"$CASE/epstool" 2>&1; then
        fail "$name" "epstool --test-eps refuses $document"
    fi
    rm -rf "$CASE"
}

# The first bytes of a DOS EPS document.
is_document() { [ "$(head -c 4 "$1" | od -An -tx1 | tr -d ' ')" = c5d0d3c6 ]; }
old_file() { printf 'an older file\n' >"$1"; }
still_old() { [ "$(cat "$1")" = "an older file" ]; }

# --- the program as a whole -------------------------------------------------------------------------------
check "no command" 2 "Usage: quillmark-cli COMMAND" "" -- 
check "unknown command" 2 'unknown command "frobnicate"' "" -- frobnicate
check "version" 0 "" "" --after 'grep -qE "^quillmark-cli [0-9]+\.[0-9]+\.[0-9]+$" "$CASE/stdout"' -- --version
check "help lists the commands" 0 "" "" --after 'grep -q "^  inspect " "$CASE/stdout"' -- --help
check "help of a command" 0 "" "" --after 'grep -q "Usage: quillmark-cli batch" "$CASE/stdout"' -- batch --help
check "help through help" 0 "" "" --after 'grep -q "Usage: quillmark-cli seq" "$CASE/stdout"' -- help seq

# --- make -------------------------------------------------------------------------------------------------
check "make: the name Save As proposes" 0 "" "QlMk,1234.eps" \
    --after 'is_document QlMk,1234.eps' -- make --part 1234
check "make: parts, colours and -o" 0 "" "code.eps" \
    -- make --part 1234 --part 567:#ff0000 --part 89:0,0,255 --mag 150 -o code.eps
check "make: a part too large" 2 'quillmark-cli: --part "70000": 65534 is the MAX!' "" -- make --part 70000
check "make: a part with a letter" 2 'quillmark-cli: --part "12a": Numbers Only Please!' "" -- make --part 12a
check "make: a negative part" 2 '--part "-5": Numbers Only Please!' "" -- make --part=-5
check "make: six parts" 2 "at most 5 parts" "" -- make -p 1 -p 2 -p 3 -p 4 -p 5 -p 6
check "make: a colour that is not one" 2 '"#12345" is not a colour' "" -- make --part 1:#12345
check "make: a component above 255" 2 '"0,256,0" is not a colour' "" -- make --part 1:0,256,0
check "make: no part" 2 "no part 1" "" -- make --mag 100
check "make: magnification clamped with a warning" 0 \
    'quillmark-cli: warning: --mag "1000": outside 50 to 500, 500 is used' "QlMk,3.eps" \
    --after '"$CLI" inspect QlMk,3.eps | grep -qE "magnification +500 %"' -- make --part 3 --mag 1000
check "make: margin clamped up" 0 'warning: --margin "2": outside 5 to 30, 5 is used' "QlMk,3.eps" \
    -- make --part 3 --margin 2
check "make: a dimension that is not a number" 2 '--height "tall": not a number' "" -- make --part 3 --height tall
check "make: an unknown option" 2 'unknown option "--colour" for make' "" -- make --part 3 --colour red
check "make: an option without its value" 2 "--mag needs a value" "" -- make --part 3 --mag
check "make: words that are not options" 2 'make takes options only, not "extra"' "" -- make --part 3 extra
check "make: an unknown suffix names the known ones" 2 'unknown suffix ".xyz" (known: .eps' "" \
    -- make --part 3 -o code.xyz
check "make: an unknown format" 2 'unknown format "xyz" (known: .eps' "" -- make --part 3 --format xyz
check "make: --format adds its suffix" 0 "" "code.eps" -- make --part 3 --format eps -o code
check "make: a name without suffix becomes a document" 0 "" "code.eps" -- make --part 3 -o code
check "make: an existing file is kept" 1 '"QlMk,5.eps" exists (--force replaces it)' "QlMk,5.eps" \
    --setup 'old_file QlMk,5.eps' --after 'still_old QlMk,5.eps' -- make --part 5
check "make: --force replaces it" 0 "" "QlMk,5.eps" \
    --setup 'old_file QlMk,5.eps' --after 'is_document QlMk,5.eps' -- make --part 5 --force
check "make: --force keeps the replaced file's permissions" 0 "" "QlMk,5.eps" \
    --setup 'old_file QlMk,5.eps; chmod 640 QlMk,5.eps' --after '[ "$(stat -c %a QlMk,5.eps)" = 640 ]' \
    -- make --part 5 --force
check "make: a new file's permissions follow the umask" 0 "" "QlMk,5.eps" \
    --setup 'umask 027' --after '[ "$(stat -c %a QlMk,5.eps)" = 640 ]' -- make --part 5
check "make: into a missing folder" 1 '"missing/code.eps": No such file or directory' "" \
    -- make --part 5 -o missing/code.eps
# -o that names a folder is refused before anything is written: neither "art/.eps" nor "art.eps" appears.
for output in art art/ . .. art/. art/.. code.eps; do
    check "make: -o $output is a folder" 2 "-o \"$output\": the name of a folder, not of a file" "art|code.eps" \
        --setup 'mkdir art code.eps' --after '[ -z "$(ls -A art)" ] && [ -d code.eps ] && [ -z "$(ls -A code.eps)" ]' \
        -- make --part 5 -o "$output" --force
done
check "make: to standard output" 0 "" "" --after 'is_document "$CASE/stdout"' -- make --part 5 -o -
check "make: SOURCE_DATE_EPOCH sets the time" 0 "" "QlMk,5.eps" \
    --after 'grep -qa "%%CreationDate: (2024-03-07) (09:05:03)" QlMk,5.eps' -- make --part 5
check "make: the same settings and time give the same bytes" 0 "" "QlMk,5.eps|again.eps" \
    --after 'cmp QlMk,5.eps again.eps' --setup '"$CLI" make --part 5 -o again.eps' -- make --part 5
check "make: the local time zone" 0 "" "QlMk,5.eps" --env TZ=Asia/Tokyo \
    --after 'grep -qa "%%CreationDate: (2024-03-07) (18:05:03)" QlMk,5.eps' -- make --part 5
check "make: a SOURCE_DATE_EPOCH that is not a time" 2 'SOURCE_DATE_EPOCH "yesterday" is not a number' "" \
    --env SOURCE_DATE_EPOCH=yesterday -- make --part 5
check "make: a template gives every setting" 0 "" "QlMk,9-10.eps|t.eps" \
    --setup '"$CLI" make --part 1 --part 2:#00ff00 --height 30 -o t.eps' \
    --after '"$CLI" inspect QlMk,9-10.eps | grep -qE "part 2 +10 +#00ff00" &&
             "$CLI" inspect QlMk,9-10.eps | grep -qE "bar height +30 mm"' \
    -- make --template t.eps --part 9 --part 10
check "make: a template that is not a document" 2 \
    'template "'"$F"'/notes.txt": The file is not a Quillmark document.' "" -- make -t "$F/notes.txt" --part 1
check "make: a missing template" 2 'template "gone.eps": No such file or directory' "" -- make -t gone.eps --part 1
check "make: an exported PDF as a template" 0 "" "QlMk,5.eps|t.pdf" \
    --setup '"$CLI" make --part 1 --mag 150 -o t.pdf' \
    --after '"$CLI" inspect QlMk,5.eps | grep -qE "magnification +150 %"' -- make -t t.pdf --part 5

# --- code types -------------------------------------------------------------------------------------------
type_of() { "$CLI" inspect --json "$1" | jq -er '.[0].type'; }
check "types: a two-track code" 0 "" "QlMk,12345678.eps" \
    --after '[ "$(type_of QlMk,12345678.eps)" = two-track ]' -- make --type two-track --part 12345678
check "types: the largest one-value code" 0 "" "QlMk,131070.eps" \
    --after '[ "$(type_of QlMk,131070.eps)" = one-value ]' -- make --type one-value --part 131070
check "types: above the largest one-value code" 2 '--part "131071": 131070 is the MAX!' "" \
    -- make --type one-value --part 131071
check "types: above the largest two-track code" 2 '--part "64570081": 64570080 is the MAX!' "" \
    -- make --type two-track --part 64570081
check "types: below the smallest one-value code" 2 \
    "2 is not a one-value Pharmacode, which runs from 3 to 131070" "" -- make --type one-value --part 2
check "types: below the smallest two-track code" 2 \
    "3 is not a two-track Pharmacode, which runs from 4 to 64570080" "" -- make --type two-track --part 3
check "types: a second part" 2 "a two-track Pharmacode holds one number, in part 1" "" \
    -- make --type two-track --part 5 --part 6
check "types: an unknown type" 2 '--type "three-track": not a code type (parts, one-value, two-track)' "" \
    -- make --type three-track --part 5
check "types: a template keeps its type" 0 "" "QlMk,99.eps|t.eps" \
    --setup '"$CLI" make --type two-track --part 40 -o t.eps' \
    --after '[ "$(type_of QlMk,99.eps)" = two-track ]' -- make -t t.eps --part 99
check "types: a template's other parts are left out" 0 \
    'warning: --type one-value: part 2 (10) is left out: a one-value Pharmacode holds one number' \
    "QlMk,9.eps|t.eps" --setup '"$CLI" make --part 9 --part 10 -o t.eps' -- make -t t.eps --type one-value
check "types: a type column" 1 "types.csv: row 5: 2 is not a one-value Pharmacode" \
    "QlMk,1234.eps|QlMk,131070.eps|QlMk,4.eps" \
    --after '[ "$(type_of QlMk,4.eps)" = two-track ] && [ "$(type_of QlMk,1234.eps)" = parts ] &&
             grep -q "row 6: type \"three-track\": not a code type" "$CASE/stderr"' -- batch "$F/types.csv"
check "types: seq across 65535" 0 "" "QlMk,65534.eps|QlMk,65535.eps|QlMk,65536.eps" \
    -- seq --type one-value 65534 65536
check "types: check reports the type" 0 "" "" \
    --after 'jq -e ".[0].type == \"one-value\" and .[0].whole.value == 100000" "$CASE/stdout"' \
    -- check --json --type one-value --part 100000

# --- inks -------------------------------------------------------------------------------------------------
check "inks: process and spot inks" 0 "" "code.eps" \
    --after '"$CLI" inspect code.eps | grep -qE "part 1 +12 +cmyk=0,100,100,0" &&
             "$CLI" inspect code.eps | grep -qE "part 2 +34 +spot=Brand Red@0,90,85,0"' \
    -- make -p 12:cmyk=0,100,100,0 -p '34:spot=Brand Red@0,90,85,0' -o code.eps
check "inks: a spot ink without a name" 2 \
    '"spot=@0,0,0,100" is not a spot ink (spot=NAME@C,M,Y,K): a spot ink needs a name' "" \
    -- make -p 1:spot=@0,0,0,100
check "inks: a percentage above 100" 2 '"cmyk=0,101,0,0" is not process inks' "" -- make -p 1:cmyk=0,101,0,0
check "inks: one spot ink in two parts is one code" 1 "" "" \
    --after 'grep -q "same-inks: Parts 1 and 2 .*print with the same inks" "$CASE/stdout"' \
    -- check -p '12:spot=Brand Red@0,90,85,0' -p '34:spot=Brand Red@0,100,100,0'
check "inks: ink columns" 1 'inks.csv: row 4: colour1 "spot=Red@0,0,0": not a spot ink' "QlMk,12.eps|QlMk,34.eps" \
    --after '"$CLI" inspect QlMk,34.eps | grep -q "spot=Brand Red@0,90,85,0"' -- batch "$F/inks.csv"

# --- batch ------------------------------------------------------------------------------------------------
check "batch: rows with defaults for the missing cells" 0 "" "QlMk,1234-567.eps|QlMk,42.eps" \
    --after '"$CLI" inspect QlMk,1234-567.eps | grep -qE "part 2 +567 +#ff0000" &&
             "$CLI" inspect QlMk,42.eps | grep -qE "magnification +100 %"' -- batch "$F/good.csv"
check "batch: a CSV without a header" 2 'the first row must name the columns, and "1234" is not one' "" \
    -- batch "$F/no-header.csv"
check "batch: an empty file" 2 "no header row" "" -- batch "$F/empty.csv"
check "batch: blank lines only" 2 "no header row" "" -- batch "$F/blank.csv"
check "batch: an unknown column" 2 '"colur2" is not one (known: part1 to part5' "" -- batch "$F/unknown-column.csv"
check "batch: a column named twice" 2 "the column part1 is named twice" "" -- batch "$F/twice.csv"
check "batch: header names in any case and spacing" 0 "" "QlMk,7-8.eps" -- batch "$F/header-spelling.csv"
check "batch: wrong column counts" 1 "column-count.csv: row 3: 1 field, but the header names 2 columns" \
    "QlMk,1.eps|QlMk,4.eps" --after 'grep -qF "row 4: 3 fields" "$CASE/stderr"' -- batch "$F/column-count.csv"
check "batch: values that are not numbers" 1 'non-numeric.csv: row 2: part1 "12a": Numbers Only Please!' \
    "QlMk,15.eps" \
    --after 'grep -qF "row 3: mag \"big\": not a number" "$CASE/stderr" &&
             grep -qF "row 4: mag \"1e3\": not a number" "$CASE/stderr"' -- batch "$F/non-numeric.csv"
check "batch: a part of 70000" 1 'too-large.csv: row 3: part1 "70000": 65534 is the MAX!' \
    "QlMk,1.eps|QlMk,65534.eps" -- batch "$F/too-large.csv"
check "batch: quoted fields" 1 'quotes.csv: row 4 (line 5): text after a closing quote' \
    'a "quoted" name.eps|plain, with comma.eps' \
    --after 'grep -qF "row 3: the name \"two\\nlines\" holds a control character" "$CASE/stderr" &&
             grep -qF "row 5 (line 6): a quote inside a field" "$CASE/stderr"' \
    -- batch "$F/quotes.csv" --name '{name}.eps' --jobs 1
check "batch: a byte order mark and CRLF line ends" 0 "" "QlMk,11.eps|QlMk,12.eps" \
    --after '"$CLI" inspect QlMk,11.eps | grep -qE "part 1 +11 +#0000ff"' -- batch "$F/bom-crlf.csv"
check "batch: semicolons" 0 "" "QlMk,21.eps|QlMk,22.eps" \
    --after '"$CLI" inspect QlMk,21.eps | grep -qE "magnification +200 %"' -- batch "$F/semicolons.csv"
# The first line through a pipe in two pieces: the byte order mark and the separator are found all the same.
while IFS='|' read -r first rest; do
    check "batch: a first line piped as '$first' then '$rest'" 0 "" "QlMk,1.eps|QlMk,2.eps" \
        --pipe 'printf "$first"; sleep 0.2; printf "$rest"; sleep 0.2; printf "2;100\n"' \
        --after '"$CLI" inspect QlMk,1.eps | grep -qE "magnification +150 %"' -- batch - </dev/null
done <<'EOF'
\xef|\xbb\xbfpart1;mag\n1;150\n
\xef\xbb|\xbfpart1;mag\n1;150\n
\xef\xbb\xbfpart1|;mag\n1;150\n
\n\npart1;|mag\n1;150\n
EOF
check "batch: a 10 MB line is one bad row" 1 "long-line.csv: row 3: longer than 1048576 bytes" \
    "after.eps|short.eps" -- batch "$F/long-line.csv"
check "batch: blank lines are skipped and counted" 0 "" "QlMk,1.eps|QlMk,2.eps" -- batch "$F/blank-lines.csv"
check "batch: names that are no file names" 1 'bad-names.csv: row 3: the name "sub/dir" holds a "/"' "ok.eps" \
    --after 'grep -qF "row 4: the name \"..\" is not a file name" "$CASE/stderr"' -- batch "$F/bad-names.csv"
check "batch: a part after an empty one" 1 "row 2: part 3 is given but part 2 is empty" "" \
    --after 'grep -qF "row 3: no part 1" "$CASE/stderr"' -- batch "$F/part-gaps.csv"
check "batch: an unclosed quote" 1 "row 2: a quoted field is not closed before the end of the file" "" \
    -- batch "$F/unclosed-quote.csv"
check "batch: clamped values warn" 0 'clamped.csv: row 2: warning: mag "600": outside 50 to 500, 500 is used' \
    "QlMk,5.eps" \
    --after 'grep -qF "warning: bwa \"-200\": outside -100 to 250, -100 is used" "$CASE/stderr" &&
             "$CLI" inspect QlMk,5.eps | grep -qE "margin +30 mm"' -- batch "$F/clamped.csv"
check "batch: two rows, one name" 1 'same-name.csv: row 3: "QlMk,1.eps" is already the name of row 2' \
    "QlMk,1.eps" -- batch "$F/same-name.csv" --jobs 1
check "batch: existing files are kept" 1 'row 2: "QlMk,1234-567.eps" exists' "QlMk,1234-567.eps|QlMk,42.eps" \
    --setup 'old_file QlMk,1234-567.eps' --after 'still_old QlMk,1234-567.eps' -- batch "$F/good.csv"
check "batch: --force replaces them" 0 "" "QlMk,1234-567.eps|QlMk,42.eps" \
    --setup 'old_file QlMk,1234-567.eps' --after 'is_document QlMk,1234-567.eps' -- batch "$F/good.csv" --force
check "batch: --force replaces 2000 files in groups, keeping their permissions" 0 "" "*" \
    --setup 'for n in $(seq 2000); do old_file "QlMk,$n-7.eps"; done; chmod 600 QlMk,5-7.eps' \
    --after '[ "$(ls -A | wc -l)" -eq 2000 ] && ls | xargs "$CLI" inspect >/dev/null &&
             [ "$(stat -c %a QlMk,5-7.eps)" = 600 ]' -- batch "$F/many-rows.csv" --force
check "batch: two rows, one name, with --force" 1 'row 3: "QlMk,1.eps" is already the name of row 2' \
    "QlMk,1.eps" --after 'is_document QlMk,1.eps' -- batch "$F/same-name.csv" --jobs 1 --force
# Rows named alike on two workers: the first row keeps the name whichever worker is first, every later row
# is reported, and --force replaces only a file from before the run.
for setup in : 'old_file same.eps'; do
    for force in "" --force; do
        [ "$setup" != : ] && [ -z "$force" ] && continue
        check "batch: 200 rows named alike ($setup) $force" 1 'row 201: "same.eps" is already the name of row 2' \
            "same.eps" --setup "$setup" \
            --after '[ "$(grep -c "is already the name of row 2$" "$CASE/stderr")" = 199 ] &&
                     [ "$(grep -c . "$CASE/stderr")" = 199 ] && "$CLI" inspect same.eps | grep -qE "^  code +1$"' \
            -- batch "$F/same-200.csv" --jobs 2 $force
    done
done
check "seq: codes named alike" 1 'seq: code 3: "art/same.eps" is already the name of code 1' "art" \
    --after '"$CLI" inspect art/same.eps | grep -qE "^  code +1$"' -- seq 1 3 --name same --out art
check "batch: --sync" 0 "" "QlMk,1234-567.eps|QlMk,42.eps" \
    --after '"$CLI" inspect QlMk,1234-567.eps QlMk,42.eps >/dev/null' -- batch "$F/good.csv" --sync
check "batch: --name and --out" 0 "" "art" \
    --after '[ "$(ls art | paste -sd "|")" = "1234-567-150.eps|42--100.eps" ]' \
    -- batch "$F/good.csv" --name '{part1}-{part2}-{mag}' --out art
check "batch: {row} and braces" 0 "" "{2}.eps|{3}.eps" -- batch "$F/good.csv" --name '{{{row}}}.eps'
# A pattern names files inside --out, and is refused before the folder is made when it would not.
while IFS='|' read -r pattern message; do
    check "batch: the pattern '$pattern'" 2 "$message" "" -- batch "$F/good.csv" --name "$pattern" --out art </dev/null
done <<'EOF'
../esc-{part1}|--name "../esc-{part1}": a file name holds no "/" (--out chooses the folder)
sub/{part1}|--name "sub/{part1}": a file name holds no "/"
{part1}/..|a file name holds no "/"
/tmp/{part1}|a file name holds no "/"
.|--name "." is the name of a folder, not of a file
..|--name ".." is the name of a folder, not of a file
|--name needs a pattern
EOF
check "batch: an unknown placeholder" 2 "unknown placeholder {part6}" "" -- batch "$F/good.csv" --name '{part6}'
check "batch: {name} with no name column" 2 "good.csv: --name uses {name}, and there is no name column" "" \
    -- batch "$F/good.csv" --name '{name}'
check "batch: an unknown suffix in the pattern" 2 'unknown suffix ".xyz"' "" -- batch "$F/good.csv" --name '{part1}.xyz'
check "batch: a missing CSV file" 2 '"gone.csv": No such file or directory' "" -- batch gone.csv
check "batch: a folder for a CSV file" 2 '".": Is a directory' "" -- batch .
check "batch: standard input" 0 "" "QlMk,1234-567.eps|QlMk,42.eps" --stdin "$F/good.csv" -- batch -
check "batch: --jobs 0" 2 '--jobs "0" is not a whole number from 1' "" -- batch "$F/good.csv" --jobs 0
check "batch: options under the rows" 0 "" "QlMk,1234-567.eps|QlMk,42.eps" \
    --after '"$CLI" inspect QlMk,42.eps | grep -qE "bar height +25 mm" &&
             "$CLI" inspect QlMk,1234-567.eps | grep -qE "magnification +150 %"' \
    -- batch "$F/good.csv" --height 25 --mag 300
check "batch: many rows on many workers" 0 "" "out" \
    --after '[ "$(ls -A out | grep -c "^QlMk,[0-9]*-7\.eps$")" = 2000 ] && [ "$(ls -A out | wc -l)" = 2000 ]' \
    -- batch "$F/many-rows.csv" --out out --jobs 4

# --- seq --------------------------------------------------------------------------------------------------
check "seq: three codes" 0 "" "QlMk,1.eps|QlMk,2.eps|QlMk,3.eps" -- seq 1 3
check "seq: leading zeros keep the width" 0 "" "QlMk,0098.eps|QlMk,0099.eps|QlMk,0100.eps" -- seq 0098 0100
check "seq: downwards" 0 "" "QlMk,3.eps|QlMk,4.eps|QlMk,5.eps" -- seq 5 3
check "seq: a step" 0 "" "QlMk,1.eps|QlMk,4.eps|QlMk,7.eps" -- seq 1 8 --step 3
check "seq: a step the wrong way" 2 "--step -1 does not lead from 1 to 5" "" -- seq 1 5 --step -1
check "seq: LAST too large" 2 'LAST "70000": 65534 is the MAX!' "" -- seq 1 70000
check "seq: FIRST not a number" 2 'FIRST "x": Numbers Only Please!' "" -- seq x 5
check "seq: in part 2 of a template" 0 "" "QlMk,8-1.eps|QlMk,8-2.eps|t.eps" \
    --setup '"$CLI" make --part 8:#ff0000 --part 0:#0000ff -o t.eps' \
    --after '"$CLI" inspect QlMk,8-2.eps | grep -qE "part 2 +2 +#0000ff"' -- seq 1 2 --vary 2 -t t.eps
check "seq: a part after an empty one" 2 "part 3 is given but part 2 is empty" "" -- seq 1 2 --vary 3 --part 4
check "seq: existing files are kept" 1 'code 2: "QlMk,2.eps" exists' "QlMk,1.eps|QlMk,2.eps" \
    --setup 'old_file QlMk,2.eps' --after 'still_old QlMk,2.eps' -- seq 1 2
check "seq: {name} with no name column" 2 "{name} is a CSV file's name column" "" -- seq 1 3 --name '{name}'

# --- inspect ----------------------------------------------------------------------------------------------
check "inspect: text" 0 "" "QlMk,12-345.eps" --setup '"$CLI" make --part 12 --part 345:#ff0000 --bwa -20' \
    --after 'grep -qE "^  make options +--part 12:#000000 --part 345:#ff0000 --mag 100 --height 10 --bwa -20 --margin 10$" "$CASE/stdout" &&
             grep -qE "^  saved +2024-03-07 09:05:03$" "$CASE/stdout"' -- inspect QlMk,12-345.eps
check "inspect: JSON" 0 "" "QlMk,12-345.eps" --setup '"$CLI" make --part 12 --part 345:#ff0000 --mag 150' \
    --after 'jq -e ".[0].parts[1] == {\"part\": 2, \"number\": \"345\", \"colour\": \"#ff0000\"} and
                   .[0].mag == 150 and .[0].code == \"12-345\" and .[0].saved == \"2024-03-07 09:05:03\"" \
             "$CASE/stdout"' -- inspect --json QlMk,12-345.eps
check "inspect: a file that is not a document" 1 '"notes.txt": The file is not a Quillmark document.' "notes.txt" \
    --setup 'cp "$F/notes.txt" .' -- inspect notes.txt
check "inspect: JSON escapes any file name" 1 "The file is not a Quillmark document." "*" \
    --setup 'cp "$F/notes.txt" $'"'"'a"b\\c\nd\x01\xff.eps'"'"'' \
    --after 'jq -e ".[0].file == \"a\\\"b\\\\c\\nd\\u0001\\ufffd.eps\" and (.[0].error | test(\"not a Quillmark\"))" "$CASE/stdout"' \
    -- inspect --json $'a"b\\c\nd\x01\xff.eps'
check "inspect: nothing to inspect" 2 "inspect takes one or more documents" "" -- inspect
check "inspect: a PDF it exported" 0 "" "p.pdf" --setup '"$CLI" make --part 12 --mag 150 -o p.pdf' \
    --after 'grep -qE "^  magnification +150 %$" "$CASE/stdout"' -- inspect p.pdf
# Documents whose settings were edited: inspect shows in text and JSON alike what make --template draws,
# warns as make --template does, and prints make options that make accepts and that make the same document.
while IFS='|' read -r suffix edit code mag warning; do
    check "inspect: a .$suffix edited by $edit" 0 "$warning" "c.$suffix" \
        --setup '"$CLI" make --part 12 --part 567 --mag 150 -o p.$suffix && LC_ALL=C sed "$edit" p.$suffix >c.$suffix &&
                 rm p.$suffix' \
        --after 'grep -qE "^  code +$code$" "$CASE/stdout" && grep -qE "^  magnification +$mag %$" "$CASE/stdout" &&
                 "$CLI" inspect --json c.$suffix 2>/dev/null | jq -e ".[0].mag == $mag and .[0].code == \"$code\"" &&
                 "$CLI" make -t c.$suffix -o t.eps 2>make.err && diff <(sed "s/: template /: /" make.err) "$CASE/stderr" &&
                 "$CLI" make $(sed -n "s/^  make options *//p" "$CASE/stdout") -o again.eps 2>again.err &&
                 [ ! -s again.err ] && cmp t.eps again.eps &&
                 [ "$("$CLI" inspect again.eps | grep "^  size")" = "$(grep "^  size" "$CASE/stdout")" ]' \
        -- inspect c.$suffix </dev/null
done <<'EOF'
pdf|s/qlmk 12\r/qlmk 65535\r/|6553-567|150|warning: "c.pdf": Part 1 was not a number from 0 to 65534 and now reads 6553.
pdf|s/qlmk 150\r/qlmk nan\r/|12-567|50|warning: "c.pdf": mag "nan": not a number, 50 is used
pdf|s/qlmk 150\r/qlmk -150\r/|12-567|50|warning: "c.pdf": mag "-150": outside 50 to 500, 50 is used
pdf|s/qlmk 150\r/qlmk 1e308\r/|12-567|50|warning: "c.pdf": mag "1e308": not a number, 50 is used
pdf|s/qlmk 150\r/qlmk 0x96\r/|12-567|50|warning: "c.pdf": mag "0x96": not a number, 50 is used
pdf|s/qlmk 150\r/qlmk 1,5\r/|12-567|50|warning: "c.pdf": mag "1,5": not a number, 50 is used
pdf|s/qlmk 150\r/qlmk 600\r/|12-567|500|warning: "c.pdf": mag "600": outside 50 to 500, 500 is used
eps|s/qlmk 150\r/qlmk -15\r/|12-567|50|warning: "c.eps": mag "-15": outside 50 to 500, 50 is used
EOF

# --- check: the readability report; 0 when every code passes every rule ----------------------------------
check "check: a code that passes" 0 "" "" \
    --after 'grep -qx "code 1234: Reads as 1234" "$CASE/stdout" && grep -qx "  passes every rule" "$CASE/stdout"' \
    -- check --part 1234
check "check: 17 bars in one ink and 5 mm quiet zones" 1 "" "" \
    --after 'grep -q "Cannot be read as one code: 17 bars" "$CASE/stdout" &&
             grep -q "^  too-many-bars: " "$CASE/stdout" && grep -q "^  quiet-zone: " "$CASE/stdout"' \
    -- check --part 1234 --part 200 --margin 5
check "check: saved documents and an exported PDF" 1 "" "QlMk,1234-56.eps|QlMk,1234-56.pdf|QlMk,6.eps" \
    --setup '"$CLI" make --part 1234 --part 56:#ff0000 && "$CLI" make --part 1234 --part 56:#ff0000 -o QlMk,1234-56.pdf &&
             "$CLI" make --part 6' \
    --after '[ "$(grep -c "Reads as 1234, 56 (one code per ink)" "$CASE/stdout")" = 2 ] &&
             grep -q "^QlMk,6.eps: Reads as 6" "$CASE/stdout" && grep -q "^  one-width: " "$CASE/stdout"' \
    -- check QlMk,1234-56.eps QlMk,1234-56.pdf QlMk,6.eps
check "check: JSON" 1 "" "" \
    --after 'jq -e ".[0].passes == false and .[0].whole.bars == 17 and .[0].whole.value == null and
                   (.[0].findings | map(.rule) | index(\"too-many-bars\")) != null and .[0].inks[0].parts == [1, 2]" \
             "$CASE/stdout"' -- check --json --part 1234 --part 200
# A code without bars fails, given by options or read from a document or PDF, and the JSON agrees. (The
# document is made beside the folder: epstool takes an all-white drawing for a wrong bounding box.)
check "check: codes without bars" 1 "" "QlMk,0.pdf" \
    --setup '"$CLI" make --part 0 -o ../QlMk,0.eps && "$CLI" make --part 0 -o QlMk,0.pdf' \
    --after '[ "$(grep -c ": Cannot be read as one code: no bars$" "$CASE/stdout")" = 2 ] &&
             [ "$(grep -c "^  too-few-bars: The code has no bars" "$CASE/stdout")" = 2 ] &&
             ! grep -q "passes every rule" "$CASE/stdout"' \
    -- check ../QlMk,0.eps QlMk,0.pdf
check "check: no bars, by options" 1 "" "" \
    --after 'grep -qx "code 0-0-0: Cannot be read as one code: no bars" "$CASE/stdout"' -- check -p 0 -p 0 -p 0
check "check: no bars, in JSON" 1 "" "" \
    --after 'jq -e ".[0].passes == false and .[0].findings[0].rule == \"too-few-bars\"" "$CASE/stdout"' \
    -- check --json -p 0
# A part without bars takes no part in the ink rules; bars of one width are read as designed; parts in one
# ink are one code; the white at a change of ink is measured as a reader of every ink sees it.
check "check: a red part without bars" 0 "" "" \
    --after 'grep -qx "code 1234-0: Reads as 1234" "$CASE/stdout" && grep -qx "  passes every rule" "$CASE/stdout"' \
    -- check --part 1234 --part 0:#ff0000
check "check: three wide bars at 50 %" 1 "" "" \
    --after 'grep -qx "code 14: Reads as 14" "$CASE/stdout" && grep -q "cannot tell it from 7" "$CASE/stdout"' \
    -- check --part 14 --mag 50
check "check: two parts in one ink" 1 "" "" \
    --after 'grep -qx "code 1234-56: Reads as 39544" "$CASE/stdout" && grep -q "^  same-inks: " "$CASE/stdout"' \
    -- check --part 1234 --part 56
check "check: the white at a change of ink" 1 "" "" \
    --after 'grep -q "^  space: A reader of every ink sees 3.00 mm of white between parts 1 and 2" "$CASE/stdout"' \
    -- check --part 3 --part 4:#0000ff --mag 200
# The print-gain range always; the scan grade with --grade, per ink where the code is read per ink. A grade
# never changes the exit status.
check "check: print gain and grade" 0 "" "" \
    --after 'grep -qx "  print gain: holds from −94 to +111 µm" "$CASE/stdout" &&
             grep -qx "  Grade A (red light, 0.25 mm aperture)" "$CASE/stdout" &&
             grep -qx "    symbol contrast: 86 %, A" "$CASE/stdout"' \
    -- check --part 1234 --grade
check "check: grade in JSON, per ink" 1 "" "" \
    --after 'jq -e ".[0].tolerance_um == [-94, 111] and (.[0].grade | keys) == [\"aperture_mm\", \"light\", \"overall\", \"parameters\"] and
                   .[0].grade.overall == \"F\" and .[0].grade.light == \"white\" and .[0].grade.aperture_mm == 0.5 and
                   .[0].inks[0].grade.overall == \"A\" and .[0].inks[1].grade.parameters.visible == false and
                   .[0].inks[1].grade.parameters.symbol_contrast.grade == \"F\"" "$CASE/stdout"' \
    -- check --json --part 1234 --part 56:#ffff00 --grade --light white --aperture 0.5 --reflectance yellow=80
check "check: bars under the readers' widths hold only with gain" 1 "" "" \
    --after 'jq -e ".[0].tolerance_um == [6, 211] and .[0].grade.parameters.decode.value == false" "$CASE/stdout"' \
    -- check --json --part 1234 --bwa -100 --grade
check "check: a code no gain keeps readable" 1 "" "" \
    --after 'jq -e ".[0].tolerance_um == null" "$CASE/stdout"' -- check --json --part 1234 --mag 300
check "check: a measured black" 0 "" "" \
    --after 'grep -qx "  Grade C (red light, 0.25 mm aperture): symbol contrast 48 %" "$CASE/stdout"' \
    -- check --part 1234 --reflectance black=40
check "check: a measurement of no ink checked is said, one of a spot ink checked is used" 0 \
    'warning: no code checked has an ink named "blak", so its reflectance is not used' "" \
    --after '[ "$(wc -l <"$CASE/stderr")" = 1 ] && grep -qx "      Rmin: 30 % of Rmax 88 %, A" "$CASE/stdout"' \
    -- check --part 1234 --part '56:spot=Brand Blue@100,60,0,0' --reflectance blak=3 \
    --reflectance 'brand blue=30' --reflectance black=3
check "check: an unknown light" 2 '--light is red or white, not "blue"' "" -- check --part 1234 --light blue
check "check: a reflectance without a number" 2 "The reflectance of black is a percentage from 0 to 100, not 'x'. (--reflectance)" "" \
    -- check --part 1234 --reflectance black=x
check "check: a file that is not a document" 1 '"notes.txt": The file is not a Quillmark document.' "notes.txt" \
    --setup 'cp "$F/notes.txt" .' -- check notes.txt
check "check: nothing to check" 2 "check takes documents, or a code given by --part" "" -- check
check "check: documents and code options at once" 2 "check takes documents, or a code given by --part" "" \
    -- check --part 3 QlMk,3.eps

# --- every format by its suffix -----------------------------------------------------------------------------
check "make: PDF/X-1a with FOGRA39 by default" 0 "" "QlMk,1234.pdf" \
    --after 'qpdf --check QlMk,1234.pdf >/dev/null && grep -aq "/OutputConditionIdentifier (FOGRA39)" QlMk,1234.pdf &&
             grep -aq "/GTS_PDFXVersion (PDF/X-1:2003)" QlMk,1234.pdf' -- make --part 1234 -o QlMk,1234.pdf
check "make: another printing condition" 0 "" "c.pdf" \
    --after 'grep -aq "/OutputConditionIdentifier (FOGRA51)" c.pdf' -- make --part 1234 --output-condition FOGRA51 -o c.pdf
check "make: plain PDF" 0 "" "p.pdf" --after '! grep -aq "GTS_PDFX" p.pdf && qpdf --check p.pdf >/dev/null' \
    -- make --part 1234 --plain-pdf -o p.pdf
check "make: an unknown printing condition" 1 "FOGRA99" "" -- make --part 1234 --output-condition FOGRA99 -o u.pdf
check "make: SVG" 0 "" "s.svg" --after 'grep -q "shape-rendering=\"crispEdges\"" s.svg' -- make --part 1234 -o s.svg
check "make: PNG at 600 dpi" 0 "" "b.png" --after 'pngcheck -v b.png | grep -q "600 dpi"' \
    -- make --part 1234 --dpi 600 -o b.png
check "make: a resolution below what bitmaps take" 2 '--dpi "100" is not a whole number from 200 to 9600' "" \
    -- make --part 1234 --dpi 100 -o b.png
check "make: --format tiff keeps a name ending in .tiff" 0 "" "c.tiff" -- make --part 1234 --format tiff -o c.tiff
check "make: TIFF in CMYK at the default 1200 dpi" 0 "" "b.tif|c.tiff" \
    --after 'tiffinfo b.tif | grep -q "Resolution: 1200, 1200 pixels/inch" &&
             tiffinfo c.tiff | grep -q "Photometric Interpretation: separated"' \
    --setup '"$CLI" make --part 1234 -o c.tiff' -- make --part 1234 -o b.tif
check "batch: PNG for every row" 0 "" "QlMk,1234-567.png|QlMk,42.png" -- batch "$F/good.csv" --format png --dpi 300

# --- interrupted while it waits for more rows: the documents made so far have their names, nothing else
#     is left, and the exit status says so
CASE=$ROOT/interrupt
mkdir -p "$CASE/work"
mkfifo "$CASE/rows"
exec 3<>"$CASE/rows"
(cd "$CASE/work" && exec "$CLI" batch - <"$CASE/rows" 2>"$CASE/stderr") &
pid=$!
cat "$F/good.csv" >&3
for _ in $(seq 200); do
    [ "$(ls "$CASE/work" | wc -l)" -ge 2 ] && break
    sleep 0.05
done
kill -TERM "$pid"
wait "$pid"
status=$?
exec 3>&-
cases=$((cases + 1))
[ "$status" -eq 143 ] || fail "interrupted" "exit status $status, expected 143"
grep -qF "interrupted; 2 written" "$CASE/stderr" || fail "interrupted" "standard error does not say so"
[ "$(cd "$CASE/work" && ls -A | paste -sd '|')" = "QlMk,1234-567.eps|QlMk,42.eps" ] ||
    fail "interrupted" "the folder holds $(ls -A "$CASE/work")"
is_document "$CASE/work/QlMk,42.eps" || fail "interrupted" "QlMk,42.eps is not a document"

# --- killed outright in the middle of a run: every name the folder holds is a whole document, and no
#     temporary file is left
CASE=$ROOT/killed
mkdir -p "$CASE/work"
(cd "$CASE/work" && exec "$CLI" seq 1 65534 2>/dev/null) &
pid=$!
for _ in $(seq 2000); do
    [ "$(ls "$CASE/work" | wc -l)" -ge 300 ] && break
    sleep 0.01
done
kill -KILL "$pid"
wait "$pid" 2>/dev/null
cases=$((cases + 1))
listing=$(cd "$CASE/work" && ls -A)
[ "$(grep -c . <<<"$listing")" -ge 300 ] || fail "killed" "only $(grep -c . <<<"$listing") documents before the kill"
stray=$(grep -v '^QlMk,[0-9]*\.eps$' <<<"$listing" | head -3 | paste -sd ' ')
[ -z "$stray" ] || fail "killed" "left $stray"
(cd "$CASE/work" && ls | xargs "$CLI" inspect >/dev/null 2>"$CASE/stderr") ||
    fail "killed" "some files are not whole documents"

# --- killed outright while it replaces files (--force): the replacements wait without names, so at most
#     the one being renamed at that moment keeps a hidden name, and the next run in the folder clears it
CASE=$ROOT/killed-force
mkdir -p "$CASE/work"
{ echo part1; seq 1 65534; } >"$CASE/rows.csv"
(cd "$CASE/work" && seq 1 20000 | sed 's/.*/QlMk,&.eps/' | xargs touch)
(cd "$CASE/work" && exec "$CLI" batch "$CASE/rows.csv" --force 2>/dev/null) &
pid=$!
for _ in $(seq 2000); do
    [ -n "$(find "$CASE/work" -name 'QlMk,*' -size +0 -print -quit)" ] && break
    sleep 0.01
done
sleep 0.1 # while the next group of replacements is being made
kill -KILL "$pid"
wait "$pid" 2>/dev/null
cases=$((cases + 1))
replaced=$(find "$CASE/work" -name 'QlMk,*' -size +0 | wc -l)
[ "$replaced" -ge 1 ] && [ "$(find "$CASE/work" -name 'QlMk,*' -size 0 | wc -l)" -ge 1 ] ||
    fail "killed while replacing" "killed with $replaced files replaced, not in the middle of the run"
hidden=$(cd "$CASE/work" && ls -A | grep '^\.')
[ "$(grep -c . <<<"$hidden")" -le 1 ] && ! grep -v "^\.quillmark-$pid-[0-9]*\.tmp$" <<<"$hidden" | grep -q . ||
    fail "killed while replacing" "left $(head -3 <<<"$hidden" | paste -sd ' ')"
(cd "$CASE/work" && find . -name 'QlMk,*' -size +0 | xargs "$CLI" inspect >/dev/null 2>"$CASE/stderr") ||
    fail "killed while replacing" "some files are not whole documents"
(cd "$CASE/work" && "$CLI" seq 1 1 --force 2>"$CASE/stderr") || fail "killed while replacing" "the next run failed"
[ -z "$(cd "$CASE/work" && ls -A | grep '^\.')" ] || fail "killed while replacing" "the next run left a hidden file"

# --- the manual page and the completion know every option the help does -----------------------------------
for command in make batch seq inspect check; do
    for option in $("$CLI" "$command" --help | grep -oE -- '--[a-z][a-z-]+' | sort -u); do
        grep -qF -- "${option//-/\\-}" "$CLI_SOURCES/quillmark-cli.1" ||
            { echo "FAIL: the manual page lacks $option of $command" >&2; failures=$((failures + 1)); }
        grep -qE -- "(^|[ \"])$option( |\"|$)" "$CLI_SOURCES/quillmark-cli.bash" ||
            { echo "FAIL: the completion lacks $option of $command" >&2; failures=$((failures + 1)); }
    done
done
complete_words()
{
    (
        source "$CLI_SOURCES/quillmark-cli.bash"
        COMP_WORDS=("$@")
        COMP_CWORD=$(($# - 1))
        _quillmark_cli
        echo "${COMPREPLY[*]}"
    )
}
[ "$(complete_words quillmark-cli ba)" = batch ] || { echo "FAIL: completion of a command" >&2; failures=$((failures + 1)); }
[ "$(complete_words quillmark-cli seq --v)" = --vary ] || { echo "FAIL: completion of an option" >&2; failures=$((failures + 1)); }
[ "$(complete_words "$CLI" make --format '')" = "eps pdf svg png tiff" ] || { echo "FAIL: completion of a format" >&2; failures=$((failures + 1)); }

echo "$cases invocations, $failures failures"
[ "$failures" -eq 0 ]
