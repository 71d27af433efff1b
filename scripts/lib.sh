# Shared by the scripts: packages, a throwaway Wine prefix and a headless X screen.

packages=(cmake make g++ googletest libgtest-dev libgmock-dev libbenchmark-dev
  g++-mingw-w64-i686-posix g++-mingw-w64-x86-64-posix mingw-w64-tools
  wine wine64 xvfb xauth x11-utils fonts-dejavu-extra clang libclang-rt-14-dev)

# ensure_packages [extra packages...]: installs what is missing of the list and the extras.
ensure_packages() {
  local missing=()
  for p in "${packages[@]}" "$@"; do
    dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  if [ "$(id -u)" -ne 0 ]; then
    echo "missing packages (run as root to install): ${missing[*]}"
    return 1
  fi
  echo "== apt-get install ${missing[*]}"
  # wine32:i386 is never installed: this kernel cannot run 32-bit code, and with it
  # present the wine launcher picks it and fails.
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq >/dev/null && apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
}

# Every wine program here is started through `setarch -R`: no address-space randomization.
# Debian's wine64 has no preloader, so nothing holds the fixed address of the shared user data
# page (0x7ffe0000) while the loader itself starts, and the kernel puts the loader's heap (brk)
# anywhere in the 1 GiB above it. About one start in 7000 found its heap on that page: wine
# then says "failed to map the shared user data: c0000018" (hidden by WINEDEBUG=-all) and the
# process ends before any of its own code runs; a child's CreateProcess fails with error 1359
# and a test program started by CTest fails at once with no output. Without randomization the
# heap starts just above the loader, 750 MB below the page. Children inherit the setting.
start_wine_and_display() {
  export WINEPREFIX
  WINEPREFIX=$(mktemp -d /tmp/glimmox-wine.XXXXXX)
  export WINEDEBUG=-all
  # No Mono or Gecko prompts: nothing here needs them.
  export WINEDLLOVERRIDES="mscoree,mshtml="
  if [ -z "${GLIMMOX_KEEP_DISPLAY:-}" ] || [ -z "${DISPLAY:-}" ]; then
    local n=90
    while [ -e /tmp/.X$n-lock ] || [ -e /tmp/.X11-unix/X$n ]; do n=$((n + 1)); done
    # 24 bits: exact-colour templates need true colour.
    Xvfb :$n -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
    XVFB_PID=$!
    export DISPLAY=:$n
    for _ in $(seq 50); do [ -e /tmp/.X11-unix/X$n ] && break; sleep 0.1; done
  fi
  setarch -R wineboot -i >/dev/null 2>&1
  # Without a window manager Wine leaves decorated frames unpainted; undecorated
  # windows are painted whole, so frame-relative reads work.
  setarch -R wine reg add 'HKCU\Software\Wine\X11 Driver' /v Decorated /t REG_SZ /d N /f \
    >/dev/null 2>&1
  # Unmanaged windows: with no window manager running, a managed window's DestroyWindow
  # waits about 2 s for one to answer.
  setarch -R wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /t REG_SZ /d N /f \
    >/dev/null 2>&1
  # Dialog templates use "MS Sans Serif" 8 pt, which Windows measures at 6 x 13 base units.
  # With only DejaVu here Wine falls back to a wider face (7 x 13): dialog 102 came out
  # 264 px wide instead of 227. The condensed face measures as Windows does.
  setarch -R wine reg add 'HKLM\Software\Microsoft\Windows NT\CurrentVersion\FontSubstitutes' \
    /v "MS Sans Serif" /t REG_SZ /d "DejaVu Sans Condensed" /f >/dev/null 2>&1
  wineserver -w
  wineserver -p >/dev/null 2>&1
}

stop_wine_and_display() {
  wineserver -k >/dev/null 2>&1
  [ -n "${XVFB_PID:-}" ] && kill "$XVFB_PID" 2>/dev/null
  [ -n "${WINEPREFIX:-}" ] && [ -d "$WINEPREFIX" ] && rm -rf "$WINEPREFIX"
}

# ctest_not_run LOG: the lines of ctest's "did not run" list ("  12 - Name (Skipped)").
ctest_not_run() {
  sed -n '/^The following tests did not run:/,/^$/p' "$1" | grep -E '^[[:space:]]+[0-9]+ - '
}

# ctest_failed_names LOG: the names of the tests ctest lists as failed, one a line.
ctest_failed_names() {
  sed -n '/^The following tests FAILED:/,/^$/p' "$1" | grep -E '^[[:space:]]+[0-9]+ - ' |
    sed -E 's/^[[:space:]]+[0-9]+ - (.*) \([^)]*\)$/\1/'
}

# ctest_counts LOG: prints "PASSED FAILED SKIPPED" of one ctest run; fails without a summary
# (prints "0 0 0" when the run found no tests). The summary line counts a skipped test
# (GTEST_SKIP, SKIP_RETURN_CODE) as passed and leaves disabled ones out; both show in the
# "did not run" list, so they are counted apart from there.
ctest_counts() {
  local log=$1 line total bad skip disabled
  line=$(grep -E 'tests passed, [0-9]+ tests? failed out of [0-9]+' "$log" | tail -n 1 || true)
  if [ -z "$line" ]; then
    grep -q 'No tests were found' "$log" && { echo "0 0 0"; return 0; }
    return 1
  fi
  total=$(sed -E 's/.*out of ([0-9]+).*/\1/' <<<"$line")
  bad=$(sed -E 's/.*tests passed, ([0-9]+) tests? failed.*/\1/' <<<"$line")
  skip=$(ctest_not_run "$log" | grep -c '(Skipped)$' || true)
  disabled=$(ctest_not_run "$log" | grep -c '(Disabled)$' || true)
  echo "$((total - bad - skip)) $bad $((skip + disabled))"
}
