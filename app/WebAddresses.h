#pragma once
// The maker's web addresses that the program reaches on its own. The host is a reserved
// example name until the maker's real server is known; the paths are the maker's.

// The news ticker's text file (downloaded once per start).
inline constexpr char kTickerUrl[] = "https://www.kelzor.example/tickertext/ticker.txt";
