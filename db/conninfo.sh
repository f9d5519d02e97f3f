# Sourced by db/setup.sh and run.sh: takes the password out of a libpq
# connection string, so that it never reaches a command line (every user of
# the machine reads command lines with ps).
#
#   split_password TEXT
#
# sets conninfo_without_password (TEXT without its password, otherwise as
# written), conninfo_password (the password, unquoted and decoded) and
# conninfo_had_password (1 when TEXT held one, else 0). TEXT is a key=value
# string ("host=db1 password='a b'") or a postgresql:// URI (a password in
# its user part or as a "password" parameter); anything else is a database
# name and is left as it is. Returns 1 when TEXT cannot be read (an
# unterminated quote), leaving it as it is.

# Decodes the %XX escapes of a URI part.
_conninfo_uri_decode() {
  local s=${1//\\/\\\\}
  printf '%b' "${s//%/\\x}"
}

_conninfo_split_uri() {
  local text=$1 scheme rest authority path="" query="" user_part="" hostspec item out=() password=""
  scheme=${text%%://*}
  rest=${text#*://}
  if [[ $rest == *\?* ]]; then
    query=${rest#*\?}
    rest=${rest%%\?*}
  fi
  if [[ $rest == */* ]]; then
    path=/${rest#*/}
    rest=${rest%%/*}
  fi
  authority=$rest
  hostspec=$authority
  # libpq takes the user part up to the first "@"; its password follows the first ":".
  if [[ $authority == *@* ]]; then
    user_part=${authority%%@*}
    hostspec=${authority#*@}
    if [[ $user_part == *:* ]]; then
      password=$(_conninfo_uri_decode "${user_part#*:}")
      user_part=${user_part%%:*}
      conninfo_had_password=1
    fi
  fi
  if [[ -n $query ]]; then
    local IFS='&'
    for item in $query; do
      if [[ ${item%%=*} == password ]]; then
        password=$(_conninfo_uri_decode "${item#*=}")
        conninfo_had_password=1
      else
        out+=("$item")
      fi
    done
    query=${out[*]}
  fi
  conninfo_password=$password
  conninfo_without_password="$scheme://${user_part:+$user_part@}$hostspec$path${query:+?$query}"
}

_conninfo_split_pairs() {
  local text=$1 n=${#1} i=0 start key value c kept=() password="" quoted
  while :; do
    while ((i < n)) && [[ ${text:i:1} == [[:space:]] ]]; do ((i++)) || true; done
    ((i < n)) || break
    start=$i
    key=""
    while ((i < n)); do
      c=${text:i:1}
      [[ $c == '=' || $c == [[:space:]] ]] && break
      key+=$c
      ((i++)) || true
    done
    while ((i < n)) && [[ ${text:i:1} == [[:space:]] ]]; do ((i++)) || true; done
    [[ ${text:i:1} == '=' ]] || return 1
    ((i++)) || true
    while ((i < n)) && [[ ${text:i:1} == [[:space:]] ]]; do ((i++)) || true; done
    value=""
    quoted=0
    if [[ ${text:i:1} == "'" ]]; then
      quoted=1
      ((i++)) || true
    fi
    while :; do
      ((i < n)) || { ((quoted == 0)) && break; return 1; }
      c=${text:i:1}
      if [[ $c == '\' ]]; then
        ((i++)) || true
        ((i < n)) && value+=${text:i:1}
        ((i++)) || true
        continue
      fi
      if ((quoted)) && [[ $c == "'" ]]; then
        ((i++)) || true
        break
      fi
      ((quoted == 0)) && [[ $c == [[:space:]] ]] && break
      value+=$c
      ((i++)) || true
    done
    if [[ $key == password ]]; then
      password=$value
      conninfo_had_password=1
    else
      kept+=("${text:start:i-start}")
    fi
  done
  conninfo_password=$password
  conninfo_without_password=${kept[*]}
}

split_password() {
  conninfo_without_password=$1
  conninfo_password=""
  conninfo_had_password=0
  if [[ $1 =~ ^postgres(ql)?:// ]]; then
    _conninfo_split_uri "$1"
  elif [[ $1 == *=* ]]; then
    if ! _conninfo_split_pairs "$1"; then
      conninfo_without_password=$1
      conninfo_password=""
      conninfo_had_password=0
      return 1
    fi
  fi
  return 0
}

# The warning for a password given in a connection string.
warn_password_moved() { # where it came from
  cat >&2 <<MSG
warning: $1 holds a password, and command lines are readable by every user of this machine.
  It was taken out of what this script passes on (its processes get it in PGPASSWORD instead).
  Keep passwords out of connection strings: use ~/.pgpass (or PGPASSFILE), a service file
  (~/.pg_service.conf or PGSERVICEFILE, then "service=NAME"), or PGPASSWORD in the environment.
MSG
}
