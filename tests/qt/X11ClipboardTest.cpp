// The bounded read of another program's clipboard under X11, against a scripted owner on a
// connection of its own: the offered size is checked before anything is fetched, and an
// incremental transfer is given up once it passes the bound. Runs on an X server
// (qt_X11ClipboardTest_on_x11); elsewhere it is skipped.
#include "qt/system/X11Clipboard.h"

#include <xcb/xcb.h>

#include <gtest/gtest.h>

#include <QAction>
#include <QClipboard>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QMimeData>
#include <QProcess>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "model/Block.h"
#include "qt/system/BlockClipboard.h"
#include "qt/window/MainWindow.h"
#include "support/FakePlatform.h"
#include "support/IsolatedSettings.h"
#include "support/QtTestEnvironment.h"
#include "support/WindowInsides.h"

namespace {

using zmap::test_support::CaptionsOf;
using zmap::test_support::DocumentOf;

// The bound is 4 MiB, or 64 blocks of 64 KiB exactly. A stream of full blocks reaches it with the
// 64th and passes it with the 65th, and the limit on blocks sent is built on that ratio.
constexpr std::size_t kBound = 4u << 20;
constexpr std::size_t kBlock = 64u << 10;

// Asks the server and waits for the answer, so it costs a round trip per name. The 0 passed as
// only_if_exists has the server create a name it does not know yet. A failed request gives 0, the
// value of XCB_ATOM_NONE; the reply belongs to the caller, and freeing a null one does nothing.
xcb_atom_t Atom(xcb_connection_t* connection, const char* name) {
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, static_cast<uint16_t>(std::strlen(name)), name),
        nullptr);
    const xcb_atom_t atom = reply != nullptr ? reply->atom : 0;
    std::free(reply);
    return atom;
}

// Counts the paint events of the widget it watches.
class PaintCounter : public QObject {
  public:
    explicit PaintCounter(int& paints) : paints_(paints) {}
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            ++paints_;
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    int& paints_;
};

// Qt learns of a new clipboard owner from an X event that its reader thread hands over some time
// later; until then it answers from what the previous owner offered. A person never pastes that
// fast, a test does: it waits until Qt sees the new owner's form.
bool QtSeesClipboardForm(const char* mimeType) {
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < 5000) {
        // The change of owner reaches Qt as an event, so without this call the loop could run out
        // its five seconds with Qt still on the old offer. It returns early when no event waits;
        // the short sleep below keeps the loop from spinning.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        const QMimeData* data = QGuiApplication::clipboard()->mimeData();
        if (data != nullptr && data->hasFormat(QString::fromLatin1(mimeType))) {
            return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return false;
}

// What the owner offers in UTF8_STRING: the whole content at once, or an incremental transfer
// that announces a size and then sends blocks (blocks < 0: without end), each after a pause; or
// no answer at all.
struct Offer {
    bool incremental = false;
    std::string content;          // all of it, or each block's
    std::uint32_t announced = 0;  // incremental: the lower bound it announces
    int blocks = 0;
    std::chrono::milliseconds pause{0};  // incremental: before each block
    bool answers = true;                 // false: requests for the content go unanswered
};

// Owns CLIPBOARD on its own connection and answers requests from a thread of its own.
class ScriptedOwner {
  public:
    // The order matters: the window and the atoms must exist before the clipboard is claimed, and
    // the thread starts last, so Serve finds all it reads already set and no other thread uses the
    // connection while the constructor waits for replies.
    explicit ScriptedOwner(Offer offer) : offer_(std::move(offer)) {
        connection_ = xcb_connect(nullptr, nullptr);
        const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data;
        window_ = xcb_generate_id(connection_);
        // A selection has to be owned by a window. This one is never mapped, and being input-only
        // it has nothing to draw.
        xcb_create_window(connection_, XCB_COPY_FROM_PARENT, window_, screen->root, 0, 0, 1, 1, 0,
                          XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
        clipboard_ = Atom(connection_, "CLIPBOARD");
        text_ = Atom(connection_, "UTF8_STRING");
        incr_ = Atom(connection_, "INCR");
        targets_ = Atom(connection_, "TARGETS");
        xcb_set_selection_owner(connection_, window_, clipboard_, XCB_CURRENT_TIME);
        // The reply itself is thrown away. Waiting for it sends what is queued and proves that the
        // server has handled the claim before it, so a read right after construction meets this
        // owner and not the last one.
        free(xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr));
        thread_ = std::thread([this] { Serve(); });
    }
    // The thread uses the connection until it ends, so it is joined before the disconnect. Closing
    // the connection destroys the window, which leaves the clipboard without this owner for the
    // next case.
    ~ScriptedOwner() {
        stop_ = true;
        thread_.join();
        xcb_disconnect(connection_);
    }
    ScriptedOwner(const ScriptedOwner&) = delete;
    ScriptedOwner& operator=(const ScriptedOwner&) = delete;

    int BlocksSent() const { return sent_; }

  private:
    void Serve() {
        while (!stop_) {
            xcb_generic_event_t* event = xcb_poll_for_event(connection_);
            if (event == nullptr) {
                if (blockDue_ && std::chrono::steady_clock::now() >= nextBlockAt_) {
                    blockDue_ = false;
                    NextBlock();
                    xcb_flush(connection_);
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
                continue;
            }
            const int type = event->response_type & ~0x80;
            if (type == XCB_SELECTION_REQUEST) {
                Answer(*reinterpret_cast<xcb_selection_request_event_t*>(event));
            } else if (type == XCB_PROPERTY_NOTIFY) {
                const auto* notify = reinterpret_cast<xcb_property_notify_event_t*>(event);
                if (transferring_ && notify->window == requestor_ && notify->atom == property_ &&
                    notify->state == XCB_PROPERTY_DELETE) {
                    blockDue_ = true;  // sent by the loop once the pause is over
                    nextBlockAt_ = std::chrono::steady_clock::now() + offer_.pause;
                }
            }
            std::free(event);
            xcb_flush(connection_);
        }
    }
    void Answer(const xcb_selection_request_event_t& request) {
        if (!offer_.answers && request.target != targets_) {
            return;
        }
        xcb_selection_notify_event_t notify{};
        notify.response_type = XCB_SELECTION_NOTIFY;
        notify.time = request.time;
        notify.requestor = request.requestor;
        notify.selection = request.selection;
        notify.target = request.target;
        notify.property = request.target == text_ || request.target == targets_
                              ? request.property
                              : xcb_atom_t{XCB_ATOM_NONE};
        if (request.target == targets_) {
            const xcb_atom_t offered[] = {targets_, text_};
            xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, request.requestor,
                                request.property, XCB_ATOM_ATOM, 32, 2, offered);
        } else if (request.target == text_ && !offer_.incremental) {
            xcb_change_property(
                connection_, XCB_PROP_MODE_REPLACE, request.requestor, request.property, text_, 8,
                static_cast<uint32_t>(offer_.content.size()), offer_.content.data());
        } else if (request.target == text_) {
            const uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
            xcb_change_window_attributes(connection_, request.requestor, XCB_CW_EVENT_MASK,
                                         &events);
            xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, request.requestor,
                                request.property, incr_, 32, 1, &offer_.announced);
            requestor_ = request.requestor;
            property_ = request.property;
            transferring_ = true;
        }
        xcb_send_event(connection_, 0, request.requestor, 0, reinterpret_cast<char*>(&notify));
    }
    void NextBlock() {
        const bool more = offer_.blocks < 0 || sent_ < offer_.blocks;
        const std::string& block = more ? offer_.content : empty_;
        xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, requestor_, property_, text_, 8,
                            static_cast<uint32_t>(block.size()), block.data());
        if (more) {
            ++sent_;
        } else {
            transferring_ = false;
        }
    }

    Offer offer_;
    const std::string empty_;
    xcb_connection_t* connection_ = nullptr;
    xcb_window_t window_ = 0;
    xcb_atom_t clipboard_ = 0, text_ = 0, incr_ = 0, targets_ = 0;
    xcb_window_t requestor_ = 0;
    xcb_atom_t property_ = 0;
    bool transferring_ = false;
    bool blockDue_ = false;
    std::chrono::steady_clock::time_point nextBlockAt_;
    std::atomic<int> sent_{0};
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

class X11ClipboardTest : public ::testing::Test {
  protected:
    // A skip here also keeps the test body from running, and with it ScriptedOwner, which needs a
    // display to connect to.
    void SetUp() override {
        if (QGuiApplication::platformName() != QLatin1String("xcb")) {
            GTEST_SKIP() << "not on an X server";
        }
    }
};

// A read as the editor makes it, from the event loop, waited for here; ticks counts a timer's
// rounds of the event loop until the outcome came. nullopt where the reader cannot be used.
struct Waited {
    zmap::ClipboardRead read;
    int ticks = 0;
};
std::optional<Waited> ReadNow(std::vector<std::string> targets) {
    QObject context;
    QEventLoop loop;
    std::optional<Waited> waited;
    int ticks = 0;
    QTimer ticker;
    QObject::connect(&ticker, &QTimer::timeout, [&] { ++ticks; });
    ticker.start(10);
    if (!zmap::StartX11ClipboardRead(&context, std::move(targets), kBound,
                                     [&](const zmap::ClipboardRead& read) {
                                         waited = Waited{read, ticks};
                                         loop.quit();
                                     })) {
        return std::nullopt;
    }
    // However the owner behaves, the outcome comes by the deadline: this limit only keeps a
    // broken reader from hanging the test.
    QTimer::singleShot(10 * zmap::kClipboardDeadline, &loop, &QEventLoop::quit);
    loop.exec();
    EXPECT_TRUE(waited.has_value()) << "no outcome long after the deadline";
    return waited;
}
std::optional<Waited> ReadNow(const char* target) {
    return ReadNow(std::vector<std::string>{target});
}

// A block read as Paste reads it, waited for here.
zmap::Result ReadBlockNow(zmap::Block& block) {
    QObject context;
    QEventLoop loop;
    std::optional<zmap::Result> result;
    zmap::ReadBlockFromClipboard(&context, [&](const zmap::Result& read, const zmap::Block& got) {
        result = read;
        block = got;
        loop.quit();
    });
    if (!result) {
        QTimer::singleShot(10 * zmap::kClipboardDeadline, &loop, &QEventLoop::quit);
        loop.exec();
    }
    return result.value_or(zmap::Result::Failure("no outcome long after the deadline"));
}

TEST_F(X11ClipboardTest, ReadsWhatFitsAndRefusesWhatIsOfferedLargerBeforeFetchingIt) {
    struct Case {
        const char* what;
        Offer offer;
        zmap::ClipboardReadOutcome outcome;
        std::string bytes;
    };
    const Case cases[] = {
        {"a short text", {false, "{1,2},", 0, 0}, zmap::ClipboardReadOutcome::Read, "{1,2},"},
        {"a text past the bound",
         {false, std::string(kBound + 1, '1'), 0, 0},
         zmap::ClipboardReadOutcome::TooLarge,
         ""},
        {"a transfer in blocks",
         {true, "{1,2},", 6, 3},
         zmap::ClipboardReadOutcome::Read,
         "{1,2},{1,2},{1,2},"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ScriptedOwner owner(c.offer);
        const std::optional<Waited> waited = ReadNow("UTF8_STRING");
        ASSERT_TRUE(waited.has_value());
        EXPECT_EQ(waited->read.outcome, c.outcome);
        EXPECT_EQ(waited->read.bytes, c.bytes);
    }
    const ScriptedOwner owner(Offer{false, "text", 0, 0});
    const std::optional<Waited> other = ReadNow("application/x-zmapedit-block");
    ASSERT_TRUE(other.has_value());
    EXPECT_EQ(other->read.outcome, zmap::ClipboardReadOutcome::NotOffered);
    // The first target offered is read, and named.
    const std::optional<Waited> second = ReadNow({"application/x-zmapedit-block", "UTF8_STRING"});
    ASSERT_TRUE(second.has_value());
    EXPECT_EQ(second->read.outcome, zmap::ClipboardReadOutcome::Read);
    EXPECT_EQ(second->read.bytes, "text");
    EXPECT_EQ(second->read.target, 1u);
}

TEST_F(X11ClipboardTest, AnIncrementalTransferStopsAtTheBoundPlusOneBlock) {
    {
        // 100 MB announced: refused before the first block.
        const ScriptedOwner owner(Offer{true, std::string(kBlock, '1'), 100000000, -1});
        const std::optional<Waited> waited = ReadNow("UTF8_STRING");
        ASSERT_TRUE(waited.has_value());
        EXPECT_EQ(waited->read.outcome, zmap::ClipboardReadOutcome::TooLarge);
        EXPECT_EQ(owner.BlocksSent(), 0);
    }
    // A small size announced, then blocks without end.
    const ScriptedOwner owner(Offer{true, std::string(kBlock, '1'), 1000, -1});
    const std::optional<Waited> waited = ReadNow("UTF8_STRING");
    ASSERT_TRUE(waited.has_value());
    EXPECT_EQ(waited->read.outcome, zmap::ClipboardReadOutcome::TooLarge);
    EXPECT_TRUE(waited->read.bytes.empty());
    EXPECT_LE(owner.BlocksSent(), static_cast<int>(kBound / kBlock) + 1);
}

TEST_F(X11ClipboardTest, PasteRefusesAHugeClipboardOfAnotherProgramWithoutFetchingIt) {
    {
        const ScriptedOwner owner(Offer{true, std::string(kBlock, '1'), 100000000, -1});
        ASSERT_TRUE(QtSeesClipboardForm("text/plain"));
        zmap::Block block;
        EXPECT_EQ(ReadBlockNow(block).error, "the clipboard text is too long for a block of tiles");
        EXPECT_EQ(owner.BlocksSent(), 0);
    }
    const ScriptedOwner owner(Offer{false, "{1,2},\r\n{3,4}", 0, 0});
    ASSERT_TRUE(QtSeesClipboardForm("text/plain"));
    zmap::Block block;
    EXPECT_TRUE(ReadBlockNow(block).Ok());
    EXPECT_EQ(block.rows, 2);
}

TEST_F(X11ClipboardTest, AnOwnerThatStallsDripsOrNeverAnswersIsGivenUpAtTheDeadline) {
    using std::chrono::milliseconds;
    struct Case {
        const char* what;
        Offer offer;
    };
    const Case cases[] = {
        {"no answer to the request", {false, "{1,2},", 0, 0, milliseconds(0), false}},
        {"a transfer in blocks that stalls", {true, "1", 10, -1, milliseconds(3600000)}},
        {"a byte every 2.5 s without end", {true, "1", 10, -1, milliseconds(2500)}},
        {"a byte every 50 ms without end", {true, "1", 10, -1, milliseconds(50)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ScriptedOwner owner(c.offer);
        const std::optional<Waited> waited = ReadNow("UTF8_STRING");
        ASSERT_TRUE(waited.has_value());
        EXPECT_EQ(waited->read.outcome, zmap::ClipboardReadOutcome::TookTooLong);
        EXPECT_TRUE(waited->read.bytes.empty());
        EXPECT_GT(waited->ticks, 0) << "the event loop stood still while the owner was read";
    }
    // Paste's own read of it: nothing pasted, and the deadline's report.
    const ScriptedOwner owner(Offer{true, "1", 10, -1, milliseconds(50)});
    ASSERT_TRUE(QtSeesClipboardForm("text/plain"));
    zmap::Block block;
    EXPECT_EQ(ReadBlockNow(block).error, zmap::kClipboardTookTooLong);
    EXPECT_EQ(zmap::ClipboardFailureReport("Nothing pasted", ReadBlockNow(block)),
              "The clipboard could not be read: it took too long.");
}

// The editor's window with a dripping owner: Ctrl+V ends with the report, the map box is painted
// again and again meanwhile, and the map is as it was. The time it took is printed for the
// record (timed tests assert nothing).
TEST_F(X11ClipboardTest, TheWindowPaintsWhilePasteWaitsForADrippingOwner) {
    zmap::test_support::UseIsolatedSettings();
    zmap::test_support::FakePlatform platform;
    zmap::MainWindow window(platform);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    auto* box = window.findChild<QWidget*>(QStringLiteral("MapBox"));
    ASSERT_NE(box, nullptr);
    int paints = 0;
    PaintCounter counter(paints);
    box->installEventFilter(&counter);
    QTimer repaint;  // what the highlight's timer and a moving pointer do in a real run
    QObject::connect(&repaint, &QTimer::timeout, box, [box] { box->update(); });
    repaint.start(20);

    const ScriptedOwner owner(Offer{true, "1", 10, -1, std::chrono::milliseconds(2500)});
    ASSERT_TRUE(QtSeesClipboardForm("text/plain"));
    const zmap::Map before = DocumentOf(window).Grid();
    QElapsedTimer elapsed;
    elapsed.start();
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    const int paintsAtOnce = paints;
    while (CaptionsOf(window).status != zmap::kClipboardTookTooLong &&
           elapsed.elapsed() < 10 * zmap::kClipboardDeadline.count()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    const qint64 took = elapsed.elapsed();
    EXPECT_EQ(CaptionsOf(window).status, zmap::kClipboardTookTooLong);
    EXPECT_GT(paints - paintsAtOnce, 0) << "the map box was not painted while Paste waited";
    EXPECT_EQ(DocumentOf(window).Grid(), before);
    EXPECT_FALSE(DocumentOf(window).IsDirty());
    std::printf("[ figure ] Ctrl+V to the report: %lld ms, %d paints of the map box meanwhile\n",
                static_cast<long long>(took), paints - paintsAtOnce);
    RecordProperty("ctrl_v_to_report_ms", static_cast<int>(took));
}

TEST_F(X11ClipboardTest, ABlockCopiedInAnotherEditorPastesInItsOwnForm) {
    QProcess other;
    other.start(QStringLiteral(ZMAP_CLIPBOARD_OWNER), {});
    ASSERT_TRUE(other.waitForStarted(5000));
    ASSERT_TRUE(other.waitForReadyRead(10000));
    ASSERT_EQ(other.readLine().trimmed(), "ready");
    ASSERT_TRUE(QtSeesClipboardForm("application/x-zmapedit-block"));

    const std::optional<Waited> own = ReadNow("application/x-zmapedit-block");
    ASSERT_TRUE(own.has_value());
    EXPECT_EQ(own->read.outcome, zmap::ClipboardReadOutcome::Read);
    zmap::Block block;
    EXPECT_TRUE(ReadBlockNow(block).Ok());
    EXPECT_EQ(block.rows, 2);
    EXPECT_EQ(block.columns, 3);
    EXPECT_EQ(block.cells, (std::vector<int16_t>{1, 2, 3, 4, 5, -1}));

    other.closeWriteChannel();
    EXPECT_TRUE(other.waitForFinished(5000));
}

}  // namespace
