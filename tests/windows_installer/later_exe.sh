#!/usr/bin/env bash
# A later version's zolva101.exe, for the upgrade test: the shipped exe with its version record
# raised to the later version, as the next release's build would carry it. Its fixed part's last
# number of the file and product versions is one higher, and the version texts name the later
# version; every other byte stays.
# Usage: later_exe.sh SHIPPED-EXE VERSION LATER-VERSION OUTPUT
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../lib/sessions.sh"
trap session_end EXIT
[ ${#2} -eq ${#3} ] || fail "$3 is not as long as $2: the version texts could not change in place"

mkdir -p "$(dirname "$4")"
perl -e '
    my ($shipped, $version, $later, $output) = @ARGV;
    open(my $in, "<:raw", $shipped) or die "$shipped: $!\n";
    my $exe = do { local $/; <$in> };
    # VS_FIXEDFILEINFO: its signature, the structure version, then the file version and the product
    # version, each a 32-bit high part and low part; the low part ends with the last number.
    my $fixed = index($exe, pack("V", 0xFEEF04BD));
    die "no version record in $shipped\n" if $fixed < 0;
    for my $low (12, 20) {
        substr($exe, $fixed + $low, 4) = pack("V", unpack("V", substr($exe, $fixed + $low, 4)) + 1);
    }
    my $utf16 = sub { join("", map { $_ . "\0" } split(//, shift)) };
    my ($old, $new) = ($utf16->($version), $utf16->($later));
    my $texts = ($exe =~ s/\Q$old\E/$new/g);
    die "$version is written $texts times in $shipped, not twice (FileVersion and ProductVersion)\n" if $texts != 2;
    open(my $out, ">:raw", $output) or die "$output: $!\n";
    print $out $exe;
    close($out) or die "$output: $!\n";
' "$1" "$2" "$3" "$4" || fail "could not make the later exe"
pass "$(basename "$4"): the shipped exe as version $3"
