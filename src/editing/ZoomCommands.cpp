/*
 * Changes the view's zoom, counted in sixteenths of the standard size, for the zoom menu's
 * commands. Each command brings its value into the permitted range before storing it or refuses it
 * with a message, so a zoom written here stays within the limits. The menu marks are worked out
 * afresh from the current zoom, with no separate record of the item last chosen.
 */
#include "editing/ZoomCommands.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <optional>
#include <string_view>

#include "editing/Rounding.h"
#include "model/Map.h"

namespace zmap {

namespace {

// Each zoom is its percentage times 16 / 100, so 75% is 12. The position in this table is also the
// index reported as the checked item.
constexpr std::array<ZoomItem, 10> kZoomItems{{
    {"Zoom25Itm", "25%", 4},
    {"Zoom50Itm", "50%", 8},
    {"Zoom75Itm", "75%", 12},
    {"Zoom100Itm", "100%", 16},
    {"Zoom150Itm", "150%", 24},
    {"Zoom200Itm", "200%", 32},
    {"Zoom250Itm", "250%", 40},
    {"Zoom300Itm", "300%", 48},
    {"Zoom350Itm", "350%", 56},
    {"Zoom400Itm", "400%", 64},
}};

constexpr int kDefaultPercentage = 100;

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}
bool IsDigit(char c) {
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

// The answer as a whole percentage: a decimal number with optional surrounding blanks, an
// optional sign and optional decimals, rounded half to even. Nothing when the text is not
// such a number or its rounded value does not fit 16 bits.
std::optional<int> ReadPercentage(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsBlank(text.back())) {
        text.remove_suffix(1);
    }
    bool negative = false;
    // The sign is taken off by hand because from_chars accepts no leading plus.
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    // Only digits with at most one decimal point, and at least one digit.
    const auto point = std::count(text.begin(), text.end(), '.');
    const auto digits = std::count_if(text.begin(), text.end(), IsDigit);
    // Every remaining character must be a digit or the one point, which keeps out a second sign,
    // inner blanks, exponents and words such as "inf".
    if (digits == 0 || point > 1 || digits + point != static_cast<long>(text.size())) {
        return std::nullopt;
    }
    double magnitude = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), magnitude,
                                              std::chars_format::fixed);
    if (error != std::errc{} || end != text.data() + text.size()) {
        return std::nullopt;
    }
    // In the default rounding mode 12.5 becomes 12 and 13.5 becomes 14.
    const double rounded = std::nearbyint(negative ? -magnitude : magnitude);
    // Tested while still a double, since converting a value outside int's range is undefined.
    if (rounded < -32768 || rounded > 32767) {
        return std::nullopt;
    }
    return static_cast<int>(rounded);
}

}  // namespace

const std::array<ZoomItem, 10>& ZoomItems() {
    return kZoomItems;
}

void ZoomStandard(ViewState& view) {
    view.zoomSize = kStandardZoom;
}

void ZoomTo(ViewState& view, int16_t zoomSize) {
    view.zoomSize = std::clamp(zoomSize, kMinZoom, kMaxZoom);
}

void ZoomStep(ViewState& view, Dialogs& dialogs, int steps) {
    // Added as int, so the sum can be compared with the limits before it is narrowed to 16 bits.
    const int zoom = view.zoomSize + steps;
    if (zoom > kMaxZoom) {
        dialogs.ShowMessage("Can't Zoom In Any Closer!", "Zoom In Max", MessageButtons::Ok);
        view.zoomSize = kMaxZoom;
    } else if (zoom < kMinZoom) {
        dialogs.ShowMessage("Can't Zoom Out Any Further!", "Zoom Out Max", MessageButtons::Ok);
        view.zoomSize = kMinZoom;
    } else {
        view.zoomSize = static_cast<int16_t>(zoom);
    }
}

void ZoomOther(ViewState& view, Dialogs& dialogs) {
    const std::optional<std::string> answer =
        dialogs.AskText("Please Enter The Percentage:", "What Percentage:");
    if (!answer) {
        return;  // cancelled: the zoom stays as it was
    }
    const int percentage = ReadPercentage(*answer).value_or(kDefaultPercentage);
    const double zoom = percentage / 100.0 * 16.0;
    // Compared before rounding: 12% gives 1.92 and is refused, while 13% gives 2.08, passes and is
    // stored as 2.
    if (zoom < kMinZoom || zoom > kMaxZoom) {
        dialogs.ShowMessage("Invalid Zoom. Range Between 13% > zoom < 400%.",
                            "Invaild Range:", MessageButtons::Ok);
        return;
    }
    view.zoomSize = editing_detail::RoundToInt16(zoom);
}

ToolsMenuMarks ToolsMenuOpened(const ViewState& view) {
    const auto fixed =
        std::find_if(kZoomItems.begin(), kZoomItems.end(),
                     [&](const ZoomItem& item) { return item.zoom == view.zoomSize; });
    if (fixed != kZoomItems.end()) {
        return {static_cast<int>(fixed - kZoomItems.begin()), "&Other..."};
    }
    return {kZoomOtherItem, "&Other... (" + ZoomPercentText(view.zoomSize) + ")"};
}

void FitRows(ViewState& view) {
    // Whole division rounds down, so the rows never need more than the height: 410 / 16 gives 25,
    // using 400. A very low window is raised to the smallest zoom, where the rows may not all fit.
    const int fitting = GeometryOf(view).MapAreaHeight() / kRows;
    view.zoomSize = static_cast<int16_t>(std::clamp<int>(fitting, kMinZoom, kMaxZoom));
    view.scrollY = 0;
}

}  // namespace zmap
