#include "ChildProcesses.h"
#include "ConnectorErrors.h"
#include "ManualClock.h"
#include "TestFixture.h"
#include "WaitFor.h"
#include "core/ProviderConnectorError.h"
#include "connectors/ProviderHttpSession.h"
#include "connectors/claude/AuthStatusCache.h"
#include "connectors/claude/ClaudeConnector.h"
#include "connectors/claude/ClaudeCredentialFile.h"

#include <QDirIterator>
#include <QHttpServer>
#include <QHttpServerResponse>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>

using namespace quelta;
using namespace std::chrono_literals;

namespace {

using Kind = ProviderConnectorError::Kind;

const QByteArray signedOut = R"({"loggedIn":false})";
const QByteArray subscriptionPro = R"({"loggedIn":true,"authMethod":"claude.ai","subscriptionType":"pro"})";
const QByteArray subscriptionFree = R"({"loggedIn":true,"authMethod":"claude.ai","subscriptionType":"free"})";
const QByteArray apiKeySignIn = R"({"loggedIn":true,"authMethod":"console.anthropic.com","subscriptionType":""})";
const QByteArray wrongCaseMethod = R"({"loggedIn":true,"authMethod":"Claude.ai","subscriptionType":"pro"})";
const QByteArray warningThenStatus = "Warning: update available\n" + subscriptionPro;

const QByteArray subscribedFile = R"({"hasAvailableSubscription":true})";
const QByteArray unsubscribedFile = R"({"hasAvailableSubscription":false})";
const QByteArray freeFile = R"({"hasAvailableSubscription":false,"oauthAccount":{"billingType":"none"}})";

const QString token = QStringLiteral("sk-ant-oat01-RECOGNISABLE-TOKEN-7f3a9c");
const QByteArray credentials = R"({"claudeAiOauth":{"accessToken":"sk-ant-oat01-RECOGNISABLE-TOKEN-7f3a9c","subscriptionType":"max"}})";

const QByteArray legacyUsage = R"({"five_hour":null,"seven_day":{"utilization":42.7,"resets_at":"2026-03-02T12:00:00Z"}})";

struct Reply {
    int status = 200;
    QByteArray body;
    QByteArray retryAfter;
};

QString outcomeOf(QCoro::Task<ProviderAllowance> &&task)
{
    try {
        const ProviderAllowance allowance = test::waitFor(task);
        return QStringLiteral("%1: %2").arg(toRawValue(allowance.connectionState), allowance.detail);
    } catch (const ProviderConnectorError &error) {
        QString text = QStringLiteral("error: ") + QString::fromLatin1(error.what());
        if (error.retryAfter())
            text += QStringLiteral(" %1").arg(*error.retryAfter());
        return text;
    }
}

} // namespace

class ClaudeConnectorTest : public QObject
{
    Q_OBJECT

    QHttpServer m_server;
    quint16 m_port = 0;
    Reply m_reply;
    int m_usageRequests = 0;
    QList<std::pair<QByteArray, QByteArray>> m_lastHeaders;
    QString m_lastPath;
    QTcpServer m_silent;

    std::unique_ptr<test::Fixture> m_fixture;
    std::unique_ptr<ProviderHttpSession> m_session;
    std::unique_ptr<AuthStatusCache> m_cache;

    QString homeFile(const QString &name) const { return m_fixture->home(name); }
    void writeHomeFile(const QString &name, const QByteArray &content) { m_fixture->writeHomeFile(name, content); }

    int commandRuns(const QString &command) const
    {
        QFile file(homeFile(QStringLiteral("calls")));
        if (!file.open(QIODevice::ReadOnly))
            return 0;
        return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n')).count(command);
    }

    ClaudeEnvironment environment(QUrl apiHost = {}) const
    {
        ClaudeEnvironment environment;
        environment.apiHost = apiHost.isEmpty() ? QUrl(QStringLiteral("http://127.0.0.1:%1").arg(m_port)) : apiHost;
        environment.subscriptionAuthMethod = QStringLiteral("claude.ai");
        environment.search = m_fixture->search();
        environment.localAccountPath = homeFile(QStringLiteral(".claude.json"));
        environment.credentials = std::make_shared<ClaudeCredentialFile>(homeFile(QStringLiteral(".claude/.credentials.json")));
        environment.clock = &m_fixture->clock;
        environment.session = m_session.get();
        environment.authStatusCache = m_cache.get();
        return environment;
    }

    ClaudeConnector connector() const { return ClaudeConnector(ClaudeTrackedLimit::weeklyAllModels, environment()); }

private Q_SLOTS:
    void initTestCase()
    {
        m_server.route("/api/oauth/usage", [this](const QHttpServerRequest &request) {
            ++m_usageRequests;
            m_lastHeaders = request.headers();
            m_lastPath = request.url().path();
            QHttpServerResponse response(m_reply.body, QHttpServerResponse::StatusCode(m_reply.status));
            if (!m_reply.retryAfter.isEmpty())
                response.setHeader("Retry-After", m_reply.retryAfter);
            if (m_reply.status == 302)
                response.setHeader("Location", "/elsewhere");
            return response;
        });
        m_port = m_server.listen(QHostAddress::LocalHost);
        QVERIFY(m_port != 0);
        QVERIFY(m_silent.listen(QHostAddress::LocalHost));
    }

    void init()
    {
        m_fixture = std::make_unique<test::Fixture>();
        m_session = std::make_unique<ProviderHttpSession>(m_fixture->clock, ProviderHttpSession::Timeouts{});
        m_cache = std::make_unique<AuthStatusCache>(m_fixture->clock);
        m_reply = Reply{200, legacyUsage, {}};
        m_usageRequests = 0;
        QVERIFY(m_fixture->installStandIn(QStringLiteral("claude"), QStringLiteral(CLAUDE_STAND_IN)));
    }

    void cleanup()
    {
        QCOMPARE(test::childProcessIds(), QList<int>());
    }

    void outcomes_data()
    {
        QTest::addColumn<QByteArray>("accountFile");
        QTest::addColumn<QByteArray>("storedCredentials");
        QTest::addColumn<QByteArray>("status");
        QTest::addColumn<int>("httpStatus");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QByteArray>("retryAfter");
        QTest::addColumn<QString>("outcome");
        QTest::addColumn<int>("statusRuns");

        const QByteArray none;
        const QString connected = QStringLiteral("connected: Resets in 1d 0h");
        QTest::newRow("no local file, no credentials, signed out")
            << none << none << signedOut << 200 << legacyUsage << none << QStringLiteral("needsConnection: Sign in with your Claude subscription") << 1;
        QTest::newRow("no credentials, signed in with a subscription")
            << none << none << subscriptionPro << 200 << legacyUsage << none << QStringLiteral("error: invalidResponse") << 1;
        QTest::newRow("no credentials, sign-in method differs in case")
            << none << none << wrongCaseMethod << 200 << legacyUsage << none << QStringLiteral("needsConnection: Sign in with your Claude subscription") << 1;
        QTest::newRow("no credentials, status behind a warning line")
            << none << none << warningThenStatus << 200 << legacyUsage << none << QStringLiteral("needsConnection: Sign in with your Claude subscription") << 1;
        QTest::newRow("no credentials, subscribed file")
            << subscribedFile << none << signedOut << 200 << legacyUsage << none << QStringLiteral("error: invalidResponse") << 0;
        QTest::newRow("free file, signed out")
            << freeFile << credentials << signedOut << 200 << legacyUsage << none << QStringLiteral("needsConnection: Sign in to Claude") << 1;
        QTest::newRow("free file, API key")
            << freeFile << credentials << apiKeySignIn << 200 << legacyUsage << none << QStringLiteral("unsupported: Claude Free doesn’t include Claude Code") << 1;
        QTest::newRow("free file, free subscription")
            << freeFile << credentials << subscriptionFree << 200 << legacyUsage << none << QStringLiteral("unsupported: Claude Free doesn’t include Claude Code") << 1;
        QTest::newRow("free file, but now Pro")
            << freeFile << credentials << subscriptionPro << 200 << legacyUsage << none << connected << 1;
        QTest::newRow("connected without a local file")
            << none << credentials << signedOut << 200 << legacyUsage << none << connected << 0;
        QTest::newRow("401, subscribed file, status says signed in")
            << subscribedFile << credentials << subscriptionPro << 401 << none << none << QStringLiteral("error: usageAccessExpired") << 1;
        QTest::newRow("401, subscribed file, status says signed out")
            << subscribedFile << credentials << signedOut << 401 << none << none << QStringLiteral("error: usageAccessExpired") << 1;
        QTest::newRow("403, unsubscribed file, signed out")
            << unsubscribedFile << credentials << signedOut << 403 << none << none << QStringLiteral("needsConnection: Reconnect your Claude subscription") << 1;
        QTest::newRow("403, unsubscribed file, subscription sign-in")
            << unsubscribedFile << credentials << subscriptionPro << 403 << none << none << QStringLiteral("error: usageAccessExpired") << 1;
        QTest::newRow("429 with Retry-After 120")
            << subscribedFile << credentials << signedOut << 429 << none << QByteArray("120") << QStringLiteral("error: rateLimited 120") << 0;
        QTest::newRow("429 with a date")
            << subscribedFile << credentials << signedOut << 429 << none << QByteArray("soon") << QStringLiteral("error: rateLimited") << 0;
        QTest::newRow("429 without Retry-After")
            << unsubscribedFile << credentials << signedOut << 429 << none << none << QStringLiteral("error: rateLimited") << 0;
        QTest::newRow("302 is not followed, subscribed")
            << subscribedFile << credentials << signedOut << 302 << none << none << QStringLiteral("error: invalidResponse") << 0;
        QTest::newRow("302 is not followed, signed out")
            << unsubscribedFile << credentials << signedOut << 302 << none << none << QStringLiteral("needsConnection: Sign in with your Claude subscription") << 1;
        QTest::newRow("500, subscription sign-in")
            << unsubscribedFile << credentials << subscriptionPro << 500 << none << none << QStringLiteral("error: invalidResponse") << 1;
        QTest::newRow("body not JSON")
            << subscribedFile << credentials << signedOut << 200 << QByteArray("<html>") << none << QStringLiteral("error: invalidResponse") << 0;
        QTest::newRow("JSON without usage keys")
            << subscribedFile << credentials << signedOut << 200 << QByteArray(R"({"other":1})") << none << QStringLiteral("error: invalidResponse") << 0;
    }

    void outcomes()
    {
        QFETCH(QByteArray, accountFile);
        QFETCH(QByteArray, storedCredentials);
        QFETCH(QByteArray, status);
        QFETCH(int, httpStatus);
        QFETCH(QByteArray, body);
        QFETCH(QByteArray, retryAfter);
        QFETCH(QString, outcome);
        QFETCH(int, statusRuns);

        if (!accountFile.isEmpty())
            writeHomeFile(QStringLiteral(".claude.json"), accountFile);
        if (!storedCredentials.isEmpty())
            writeHomeFile(QStringLiteral(".claude/.credentials.json"), storedCredentials);
        writeHomeFile(QStringLiteral("status.out"), status);
        m_reply = Reply{httpStatus, body, retryAfter};

        QCOMPARE(outcomeOf(connector().fetchAllowance()), outcome);
        QCOMPARE(commandRuns(QStringLiteral("auth status")), statusRuns);
    }

    void connectedAllowanceAndExactRequest()
    {
        writeHomeFile(QStringLiteral(".claude/.credentials.json"), credentials);
        const ProviderAllowance allowance = test::waitFor(connector().fetchAllowance());

        QCOMPARE(m_lastPath, QStringLiteral("/api/oauth/usage"));
        // The five headers, in the order they were set, with nothing of ours in between.
        const QList<QByteArray> names{"authorization", "accept", "content-type", "anthropic-beta", "user-agent"};
        QList<std::pair<QByteArray, QByteArray>> sent;
        for (const auto &[name, value] : m_lastHeaders) {
            if (names.contains(name.toLower()))
                sent.append({name.toLower(), value});
        }
        const QList<std::pair<QByteArray, QByteArray>> expected{
            {"authorization", "Bearer " + token.toUtf8()},
            {"accept", "application/json"},
            {"content-type", "application/json"},
            {"anthropic-beta", "oauth-2025-04-20"},
            {"user-agent", "claude-code/2.1.239"},
        };
        QCOMPARE(sent, expected);

        QCOMPARE(allowance.id, ProviderID::claudeCode);
        QCOMPARE(allowance.name, QStringLiteral("Claude"));
        QCOMPARE(allowance.planName, QStringLiteral("Max"));
        QCOMPARE(allowance.assetName, QStringLiteral("Anthropic"));
        QCOMPARE(allowance.remaining, 58);
        QCOMPARE(allowance.displayedLimitID, QStringLiteral("weekly-all-models"));
        QCOMPARE(allowance.limits.size(), 2);
        QCOMPARE(allowance.limits[0].value, QStringLiteral("100%"));
        QCOMPARE(allowance.limits[0].detail, QStringLiteral("No active session"));
        QCOMPARE(allowance.limits[1].value, QStringLiteral("58%"));
        QCOMPARE(allowance.limits[1].percentage, 58);
        QCOMPARE(allowance.limits[1].resetsAt, QDateTime(QDate(2026, 3, 2), QTime(12, 0), Qt::UTC));
    }

    void tracksTheChosenLimit()
    {
        writeHomeFile(QStringLiteral(".claude/.credentials.json"), credentials);
        m_reply.body = R"({"limits":[{"kind":"session","percent":25},{"kind":"weekly_all","percent":60}]})";
        const ProviderAllowance allowance =
            test::waitFor(ClaudeConnector(ClaudeTrackedLimit::fiveHour, environment()).fetchAllowance());
        QCOMPARE(allowance.displayedLimitID, QStringLiteral("5-hour-limit"));
        QCOMPARE(allowance.remaining, 75);
    }

    void slowReplyIsAFailure()
    {
        writeHomeFile(QStringLiteral(".claude.json"), subscribedFile);
        writeHomeFile(QStringLiteral(".claude/.credentials.json"), credentials);
        m_session = std::make_unique<ProviderHttpSession>(m_fixture->clock, ProviderHttpSession::Timeouts{200ms, 25s});
        ClaudeConnector slow(ClaudeTrackedLimit::weeklyAllModels,
                             environment(QUrl(QStringLiteral("http://127.0.0.1:%1").arg(m_silent.serverPort()))));
        QCOMPARE(outcomeOf(slow.fetchAllowance()), QStringLiteral("error: invalidResponse"));
    }

    void tokenLeavesNoTrace()
    {
        QStringList messages;
        static QStringList *captured = nullptr;
        captured = &messages;
        const QtMessageHandler previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &text) {
            captured->append(text);
        });
        writeHomeFile(QStringLiteral(".claude/.credentials.json"), credentials);
        writeHomeFile(QStringLiteral("status.out"), signedOut);
        m_reply = Reply{401, {}, {}};
        QCOMPARE(outcomeOf(connector().fetchAllowance()), QStringLiteral("needsConnection: Reconnect your Claude subscription"));
        m_reply = Reply{200, legacyUsage, {}};
        test::waitFor(connector().fetchAllowance());
        qInstallMessageHandler(previous);

        QVERIFY(!messages.join(QLatin1Char('\n')).contains(token));
        // The stand-in recorded the environment it was given; no file but the credentials holds the token.
        QVERIFY(QFile::exists(homeFile(QStringLiteral("last-environment"))));
        QDirIterator files(m_fixture->home(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QString path = files.next();
            if (path.endsWith(QLatin1String(".credentials.json")))
                continue;
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadOnly));
            QVERIFY2(!file.readAll().contains(token.toUtf8()), qPrintable(path));
        }
    }

    void cachedStatusIsReusedForFifteenMinutes()
    {
        writeHomeFile(QStringLiteral("status.out"), signedOut);
        const QString expected = QStringLiteral("needsConnection: Sign in with your Claude subscription");
        QCOMPARE(outcomeOf(connector().fetchAllowance()), expected);
        m_fixture->clock.advance(899s);
        QCOMPARE(outcomeOf(connector().fetchAllowance()), expected);
        QCOMPARE(commandRuns(QStringLiteral("auth status")), 1);
        m_fixture->clock.advance(1s);
        QCOMPARE(outcomeOf(connector().fetchAllowance()), expected);
        QCOMPARE(commandRuns(QStringLiteral("auth status")), 2);
    }

    void refusedTokenForcesAFreshStatus()
    {
        writeHomeFile(QStringLiteral(".claude.json"), unsubscribedFile);
        writeHomeFile(QStringLiteral(".claude/.credentials.json"), credentials);
        writeHomeFile(QStringLiteral("status.out"), signedOut);
        m_cache->store(QString(), SubscriptionAuthStatus{true, QStringLiteral("claude.ai"), QStringLiteral("pro")});
        m_reply = Reply{401, {}, {}};
        QCOMPARE(outcomeOf(connector().fetchAllowance()), QStringLiteral("needsConnection: Reconnect your Claude subscription"));
        QCOMPARE(commandRuns(QStringLiteral("auth status")), 1);
    }

    void missingExecutable()
    {
        QFile::remove(homeFile(QStringLiteral(".local/bin/claude")));
        if (ClaudeConnector::executablePath(m_fixture->search()))
            QSKIP("this machine has Claude Code installed");
        QCOMPARE(outcomeOf(connector().fetchAllowance()), QStringLiteral("needsConnection: Sign in with your Claude subscription"));
        QCOMPARE(test::connectorErrorOf(connector().signIn()), Kind::executableMissing);
    }

    void signIn_data()
    {
        QTest::addColumn<QByteArray>("afterLogin");
        QTest::addColumn<QByteArray>("accountFile");
        QTest::addColumn<int>("loginExit");
        QTest::addColumn<QString>("outcome");
        QTest::addColumn<int>("polls");
        QTest::newRow("subscription") << subscriptionPro << subscribedFile << 0 << QStringLiteral("signed in") << 1;
        QTest::newRow("subscription, no local file") << subscriptionPro << QByteArray() << 0 << QStringLiteral("signed in") << 1;
        QTest::newRow("free account") << subscriptionFree << freeFile << 0 << QStringLiteral("error: unsupportedPlan") << 1;
        QTest::newRow("API key") << apiKeySignIn << QByteArray() << 0 << QStringLiteral("error: connectionRequired") << 20;
        QTest::newRow("login fails") << subscriptionPro << QByteArray() << 1 << QStringLiteral("error: processFailed") << 0;
    }

    void signIn()
    {
        QFETCH(QByteArray, afterLogin);
        QFETCH(QByteArray, accountFile);
        QFETCH(int, loginExit);
        QFETCH(QString, outcome);
        QFETCH(int, polls);
        writeHomeFile(QStringLiteral("status.out"), signedOut);
        writeHomeFile(QStringLiteral("after-login.out"), afterLogin);
        writeHomeFile(QStringLiteral("login-exit"), QByteArray::number(loginExit));
        if (!accountFile.isEmpty())
            writeHomeFile(QStringLiteral(".claude.json"), accountFile);

        ClaudeConnector claude = connector();
        auto task = claude.signIn();
        // Polls are 0.25 s apart: after each wait exactly one more status read runs.
        for (int poll = 1; poll < polls; ++poll) {
            QTRY_VERIFY(m_fixture->clock.nextDelay() == std::optional<Clock::Duration>(250ms));
            QCOMPARE(commandRuns(QStringLiteral("auth status")), poll);
            QVERIFY(!task.isReady());
            m_fixture->clock.advance(249ms);
            QTest::qWait(50);
            QCOMPARE(commandRuns(QStringLiteral("auth status")), poll);
            m_fixture->clock.advance(1ms);
        }
        QString result = QStringLiteral("signed in");
        try {
            test::waitFor(task);
        } catch (const ProviderConnectorError &error) {
            result = QStringLiteral("error: ") + QString::fromLatin1(error.what());
        }
        QCOMPARE(result, outcome);
        QCOMPARE(commandRuns(QStringLiteral("auth login")), 1);
        QCOMPARE(commandRuns(QStringLiteral("auth status")), polls);
    }
};

QTEST_GUILESS_MAIN(ClaudeConnectorTest)
#include "ClaudeConnectorTest.moc"
