#!/usr/bin/env bash
# The scripts' password split (db/conninfo.sh) against libpq's own reading of
# a connection string: what is passed on is the same connection without its
# password, and the password taken out is the one libpq would have used.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
. "$root/db/conninfo.sh"

# libpq's reading of a connection string, one "keyword=value" a line in
# keyword order ("<invalid>" when it refuses the text).
libpq_reading() {
  CONNINFO=$1 python3 - <<'PY'
import ctypes, os
class Option(ctypes.Structure):
    _fields_ = [("keyword", ctypes.c_char_p), ("envvar", ctypes.c_char_p), ("compiled", ctypes.c_char_p),
                ("val", ctypes.c_char_p), ("label", ctypes.c_char_p), ("dispchar", ctypes.c_char_p),
                ("dispsize", ctypes.c_int)]
pq = ctypes.CDLL("libpq.so.5")
pq.PQconninfoParse.restype = ctypes.POINTER(Option)
pq.PQconninfoParse.argtypes = [ctypes.c_char_p, ctypes.POINTER(ctypes.c_char_p)]
err = ctypes.c_char_p()
opts = pq.PQconninfoParse(os.environ["CONNINFO"].encode(), ctypes.byref(err))
if not opts:
    print("<invalid>")
else:
    i = 0
    while opts[i].keyword:
        if opts[i].val is not None:
            print("%s=%s" % (opts[i].keyword.decode(), opts[i].val.decode()))
        i += 1
PY
}

failures=0
check() { # text, expected password, whether the text held one (default: when the password is not empty)
  local text=$1 expected=$2 had=${3:-} full kept
  [[ -n $had ]] || had=$([[ -n $expected ]] && echo 1 || echo 0)
  split_password "$text"
  full=$(libpq_reading "$text")
  kept=$(libpq_reading "$conninfo_without_password")
  if [[ $conninfo_without_password == *"$expected"* && -n $expected ]] \
     || [[ $conninfo_password != "$expected" ]] \
     || [[ $kept != "$(grep -v '^password=' <<<"$full")" ]] \
     || [[ $had == 1 && "$(grep '^password=' <<<"$full")" != "password=$expected" ]] \
     || [[ $conninfo_had_password != "$had" ]]; then
    echo "FAIL: [$text] -> [$conninfo_without_password] password [$conninfo_password] (expected [$expected])" >&2
    echo "  libpq: $(tr '\n' ' ' <<<"$full")" >&2
    echo "  kept:  $(tr '\n' ' ' <<<"$kept")" >&2
    failures=$((failures + 1))
  else
    echo "ok: [$text] -> [$conninfo_without_password]"
  fi
}

check "host=db1 dbname=zorva user=joao password=S3nha" "S3nha"
check "password=S3nha host=db1" "S3nha"
check "host = db1   password =  S3nha   dbname = zorva" "S3nha"
check "host=db1 password='com espaço; e \\'aspas\\' e \\\\' dbname='a b'" "com espaço; e 'aspas' e \\"
check "host=db1 password=a\\ b\\\\c port=5433" "a b\\c"
check "host=db1 password='' user=x" "" 1
check "host=db1 dbname=zorva user=joao" ""
check "postgresql://joao:S%40nha%3A%2F%25@db1:5433/zorva?sslmode=disable" "S@nha:/%"
check "postgres://joao@db1/zorva?password=x%26y&application_name=estacao" "x&y"
check "postgresql://joao:um@db1/zorva?password=dois" "dois"
check "postgresql:///zorva?host=/var/run/postgresql" ""
check "postgresql://db1" ""

# A database name is left alone; an unterminated quote is refused as it is.
split_password "zorva"
[[ $conninfo_without_password == zorva && $conninfo_had_password == 0 ]] || { echo "FAIL: plain name" >&2; failures=$((failures + 1)); }
if split_password "host=db1 password='sem fim"; then
  echo "FAIL: unterminated quote accepted" >&2
  failures=$((failures + 1))
fi
((failures == 0))
