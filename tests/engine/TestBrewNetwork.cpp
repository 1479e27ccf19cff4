#include "engine/NetworkStatus.h"
#include "engine/homebrew/BrewNetwork.h"
#include "engine/homebrew/BrewRunner.h"
#include "platform/SettingsKeys.h"
#include "platform/UserDefaults.h"
#include "support/EngineTestKit.h"
#include "support/LocalHttpServer.h"
#include "support/Sandbox.h"
#include "support/ScopedEnvironmentVariable.h"

#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace EngineTestKit;
using Variables = QList<std::pair<QString, QString>>;
Q_DECLARE_METATYPE(BrewNetwork::SystemProxy)
Q_DECLARE_METATYPE(Variables)

// What brew is told of the network (the system's proxy as curl's variables, the mirrors), how far
// its download has come, read the way real Homebrew lets it be read (its "==> Downloading" line,
// the .incomplete file in its cache, the size a HEAD request gives), and no network at all.
class TestBrewNetwork : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void translatesTheSystemProxy_data()
    {
        QTest::addColumn<BrewNetwork::SystemProxy>("proxy");
        QTest::addColumn<QStringList>("alreadySet");
        QTest::addColumn<Variables>("variables");
        const QNetworkProxy none(QNetworkProxy::NoProxy);
        const QNetworkProxy http(QNetworkProxy::HttpProxy, u"proxy.corp.example"_s, 3128);
        QTest::newRow("one proxy for both, with exceptions")
            << BrewNetwork::SystemProxy { http, http, { u"localhost"_s, u".corp.example"_s } } << QStringList()
            << Variables { { u"http_proxy"_s, u"http://proxy.corp.example:3128"_s },
                   { u"https_proxy"_s, u"http://proxy.corp.example:3128"_s },
                   { u"no_proxy"_s, u"localhost,.corp.example"_s } };
        QTest::newRow("SOCKS with credentials, https only") << BrewNetwork::SystemProxy {
            none, QNetworkProxy(QNetworkProxy::Socks5Proxy, u"s.example"_s, 1080, u"ann"_s, u"p@ss word"_s), {}
        } << QStringList() << Variables { { u"https_proxy"_s, u"socks5h://ann:p%40ss%20word@s.example:1080"_s } };
        // What the user set stays, in either case.
        QTest::newRow("the user's own") << BrewNetwork::SystemProxy { http, http, { u"localhost"_s } }
                                        << QStringList { u"http_proxy"_s, u"HTTPS_PROXY"_s, u"NO_PROXY"_s }
                                        << Variables();
    }

    void translatesTheSystemProxy()
    {
        QFETCH(BrewNetwork::SystemProxy, proxy);
        QFETCH(QStringList, alreadySet);
        QProcessEnvironment existing;
        for (const QString &name : std::as_const(alreadySet))
            existing.insert(name, u"http://mine:1"_s);
        QTEST(BrewNetwork::proxyVariables(proxy, existing), "variables");
    }

    // Every brew run gets the mirrors kept in the settings; one not valid is never handed over.
    void givesBrewTheMirrors()
    {
        QTemporaryDir folder;
        UserDefaults::setStandardLocation(folder.filePath(u"defaults.ini"_s));
        auto restore = qScopeGuard([] { UserDefaults::setStandardLocation(QString()); });
        UserDefaults::standard().setString(SettingsKeys::homebrewApiMirror(), u"https://api.mirror.example"_s);
        UserDefaults::standard().setString(SettingsKeys::homebrewBottleMirror(), u"http://plain.example"_s);
        const QProcessEnvironment env = BrewRunner::environment(u"/opt/homebrew/bin/brew"_s);
        QCOMPARE(env.value(u"HOMEBREW_API_DOMAIN"_s), u"https://api.mirror.example"_s);
        QCOMPARE(
            env.value(u"HOMEBREW_BOTTLE_DOMAIN"_s, u"-"_s), qEnvironmentVariable("HOMEBREW_BOTTLE_DOMAIN", u"-"_s));
    }

    void followsTheDownloadOfACask_data()
    {
        QTest::addColumn<bool>("sendLength");
        QTest::newRow("size announced") << true;
        QTest::newRow("no size") << false;
    }

    void followsTheDownloadOfACask()
    {
        QFETCH(bool, sendLength);
        Sandbox sandbox;
        LocalHttpServer server;
        const QByteArray body(300'000, 'z');
        server.serve("/Maccy.zip", LocalHttpServer::Download { body, -1, 0, sendLength, false, {}, 20000, 80 });
        QVERIFY(sandbox.installFakeBrew() && sandbox.registerCask(u"maccy"_s, u"Maccy"_s, u"org.p0deje.Maccy"_s));
        ScopedEnvironmentVariable download("FAKE_BREW_DOWNLOAD", server.url(u"/Maccy.zip"_s).toEncoded());
        InstallEngine engine(sandbox.environment());
        QList<DownloadProgress> readings;
        connect(&engine, &InstallEngine::stateChanged, this, [&](const QString &id) {
            if (engine.state(id)->progress.received > 0)
                readings.append(engine.state(id)->progress);
        });
        QVERIFY(finish(engine.install(maccy())));

        QCOMPARE(engine.state(u"maccy"_s), InstallState::installed());
        // curl really wrote the file brew would, and it was seen growing; the size, which only our HEAD
        // request gives, is unknown before its answer and never anything else.
        QVERIFY(readings.size() >= 2 && readings.constFirst().received < readings.constLast().received);
        for (const DownloadProgress &reading : std::as_const(readings))
            QVERIFY(reading.received <= body.size()
                && (reading.total == -1 || (sendLength && reading.total == body.size())));
        QCOMPARE(readings.constLast().percent() >= 0, sendLength);
    }

    // With no network, installing and updating say so at once, before brew is asked.
    void refusesAtOnceWhenOffline_data()
    {
        QTest::addColumn<bool>("update");
        QTest::newRow("install") << false;
        QTest::newRow("update") << true;
    }

    void refusesAtOnceWhenOffline()
    {
        QFETCH(bool, update);
        Sandbox sandbox;
        QVERIFY(sandbox.installFakeBrew() && sandbox.registerCask(u"maccy"_s, u"Maccy"_s, u"org.p0deje.Maccy"_s));
        InstallEngine engine(sandbox.environment());
        if (update)
            QVERIFY(finish(engine.install(maccy())));
        const QStringList callsBefore = sandbox.brewCalls();
        NetworkStatus::setOfflineForTesting(true);
        auto online = qScopeGuard([] { NetworkStatus::setOfflineForTesting(std::nullopt); });
        QVERIFY(finish(update ? engine.update(maccy()) : engine.install(maccy())));

        QCOMPARE(*engine.state(u"maccy"_s),
            InstallState::failed(u"You're offline. Connect to the internet and try again."_s));
        QCOMPARE(engine.state(u"maccy"_s)->failure, FailureKind::Network);
        QCOMPARE(sandbox.brewCalls(), callsBefore);
        QCOMPARE(QFileInfo::exists(sandbox.userApplications() + u"/Maccy.app"_s), update); // what is there stays
    }
};

QTEST_GUILESS_MAIN(TestBrewNetwork)
#include "TestBrewNetwork.moc"
