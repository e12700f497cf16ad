# Sourced by the tests of what Windows users get to read. windows_text_faults FILE prints what
# keeps FILE from being plain text with Windows line ends, as Notepad shows it whatever its
# version and code page: a line not ended by CR LF, a CR within a line, a byte other than tab,
# CR and printable ASCII. It prints nothing for such a text.
windows_text_faults() {  # FILE
    local file=$1
    LC_ALL=C grep -a -n -v $'\r$' "$file" | sed 's/:.*//; s/.*/line &: not ended by CR LF/'
    LC_ALL=C grep -a -n $'\r.' "$file" | sed 's/:.*//; s/.*/line &: a CR within the line/'
    LC_ALL=C grep -a -n -P '[^\t\r\x20-\x7E]' "$file" | sed 's/:.*//; s/.*/line &: a byte beyond printable ASCII/'
    [ "$(tail -c 1 "$file" | od -An -tx1)" = " 0a" ] || echo "the last line: not ended by CR LF"
}
