#pragma once
// The maker's web addresses that the program reaches on its own. The host is a reserved
// example name until the maker's real server is known; the paths are the maker's.

// The news ticker's text file (downloaded once per start).
inline constexpr char kTickerUrl[] = "https://www.kelzor.example/tickertext/ticker.txt";

// About box: the maker's site and contact page, and the texts shown as their links.
inline constexpr char kMakerWebSiteUrl[] = "https://www.kelzor.example/";
inline constexpr char kMakerContactUrl[] = "https://www.kelzor.example/contact-support.php";
// The texts are drawn in the About box's system font, centred in rectangles 89 and 110 dialog
// units wide that clip them: they are kept short enough to show whole.
inline constexpr char kMakerHostName[] = "kelzor.example";
inline constexpr char kMakerSupportEmail[] = "help@kelzor.example";

// The support library's pages.
inline constexpr char kHelpFileUrl[] = "https://www.kelzor.example/help/zimbrel-tandrel.php";
inline constexpr char kForumUrl[] = "https://www.kelzor.example/forum/";
inline constexpr char kRequestAFeatureUrl[] = "https://www.kelzor.example/request-a-feature.php";
inline constexpr char kReferATandrelUrl[] = "https://www.kelzor.example/refer-a-friend.php";

// The game portal's glimmox page (plain web address), one tab per game room.
inline constexpr char kRoomSocialUrl[] = "http://www.vorlo.example/games/glimmox?tab=social";
inline constexpr char kRoomBeginnerUrl[] = "http://www.vorlo.example/games/glimmox?tab=beginner";
inline constexpr char kRoomIntermediateUrl[] =
    "http://www.vorlo.example/games/glimmox?tab=intermediate";
inline constexpr char kRoomAdvancedUrl[] = "http://www.vorlo.example/games/glimmox?tab=advanced";
inline constexpr char kRoomExpertUrl[] = "http://www.vorlo.example/games/glimmox?tab=expert";
inline constexpr char kRoomMasterUrl[] = "http://www.vorlo.example/games/glimmox?tab=master";
