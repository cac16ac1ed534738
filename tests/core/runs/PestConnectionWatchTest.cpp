// The hosts a parallel run's master tells of in its run management record, as PEST++ 5.2 writes
// it ("new connection from:<host>:<port>"), and which of them are this machine.
#include "core/runs/PestConnectionWatch.h"
#include "support/TestSupport.h"

#include <QDateTime>
#include <QFile>
#include <QHostInfo>
#include <QNetworkInterface>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace testsupport;

namespace {

TEST(PestConnectionWatch, TheHostOfAConnectionLineIsReadWithoutItsPort)
{
    const struct {
        const char* line;
        const char* host;
    } cases[] = {
        {"01/02/27 06:32:33->new connection from:localhost:36116", "localhost"},
        {"01/02/27 06:33:04->new connection from:192.0.2.2:59004", "192.0.2.2"},
        {"01/02/27 06:33:04->new connection from:fd00::2:59004", "fd00::2"},
        {"01/02/27 06:33:04->new connection from:[fd00::2]:59004", "fd00::2"},
        {"01/02/27 06:33:04->new connection from:node7.example.org:4711 ", "node7.example.org"},
        {"01/02/27 06:32:33->initializing new agent connection from:localhost$/tmp/agent socket:localhost:36116", ""},
        {"01/02/27 06:32:34->new agent ready:localhost$/tmp/agent socket:localhost:36116", ""},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PestConnectionWatch::connectedHost(c.line), c.host) << c.line;
}

TEST(PestConnectionWatch, ThisMachineIsItsLoopbackItsNameAndItsAddresses)
{
    QStringList own = {"localhost", "LOCALHOST", "127.0.0.1", "127.0.1.1", "::1", "::ffff:127.0.0.1"};
    if (!QHostInfo::localHostName().isEmpty())
        own << QHostInfo::localHostName();
    for (const QHostAddress& address : QNetworkInterface::allAddresses())
        own << address.toString().section('%', 0, 0);
    for (const QString& host : own)
        EXPECT_TRUE(PestConnectionWatch::isThisMachine(host)) << host.toStdString();
    for (const char* host : {"203.0.113.9", "2001:db8::7", "other.example.org", ""})
        EXPECT_FALSE(PestConnectionWatch::isThisMachine(host)) << host;
    for (const char* host : {"127.0.0.1", "localhost", "::1"})
        EXPECT_TRUE(PestConnectionWatch::isLoopbackHost(host)) << host;
    for (const char* host : {"192.0.2.2", "master.example.org", ""})
        EXPECT_FALSE(PestConnectionWatch::isLoopbackHost(host)) << host;
}

// The record is read as it grows, a line written in two pieces once whole; each host once; a
// record of a run before (older than the start) is not read until the new master rewrites it.
TEST(PestConnectionWatch, TheRecordIsReadAsItGrowsAndARecordOfARunBeforeIsPassedOver)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString record = folder.filePath("pest.rmr");
    ASSERT_TRUE(writeWholeFile(record, "x->new connection from:203.0.113.9:1\n"));
    QFile old(record);
    ASSERT_TRUE(old.open(QIODevice::ReadWrite));
    ASSERT_TRUE(old.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime));
    old.close();
    PestConnectionWatch watch(folder.path(), QDateTime::currentMSecsSinceEpoch() - 60000);
    EXPECT_EQ(watch.newHosts(), QStringList());

    ASSERT_TRUE(writeWholeFile(record, "waiting for agents to appear\nx->new connection from:localhost:36116\nx->new conn"));
    EXPECT_EQ(watch.newHosts(), QStringList({"localhost"}));
    QFile grown(record);
    ASSERT_TRUE(grown.open(QIODevice::Append));
    grown.write("ection from:203.0.113.9:4000\nx->new connection from:localhost:36117\nx->new connection from:2001:db8::7:9\n");
    grown.close();
    EXPECT_EQ(watch.newHosts(), QStringList({"203.0.113.9", "2001:db8::7"}));
    EXPECT_EQ(watch.newHosts(), QStringList());
    EXPECT_EQ(watch.hosts(), QStringList({"localhost", "203.0.113.9", "2001:db8::7"}));
    EXPECT_TRUE(PestConnectionWatch::foreignAgentReason("203.0.113.9").contains("from 203.0.113.9, which is not this machine"));
}

// The record's lines of agents that joined or were lost, as PEST++ 5.2 writes them, for the
// console; every other line says nothing.
TEST(PestConnectionWatch, AgentsThatJoinOrAreLostAreToldInTheirOwnWords)
{
    const struct {
        const char* line;
        const char* note;
    } cases[] = {
        {"01/02/27 06:39:39->new agent ready:localhost$/tmp/p/agent socket:localhost:49222",
         "The master took an agent: localhost$/tmp/p/agent."},
        {"01/02/27 06:39:43->lost connection to agent:localhost$/tmp/p/agent error:NetPackage::connection closed",
         "The master lost an agent: localhost$/tmp/p/agent (NetPackage::connection closed)."},
        {"01/02/27 06:39:43->closed connection to agent: localhost:49222, number of agents: 0", ""},
        {"01/02/27 06:39:39->new connection from:localhost:49222", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PestConnectionWatch::agentNote(c.line), c.note) << c.line;

    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    ASSERT_TRUE(writeWholeFile(folder.filePath("pest.rmr"), QByteArray(cases[0].line) + "\n" + cases[1].line + "\n"));
    PestConnectionWatch watch(folder.path());
    const PestConnectionWatch::News news = watch.read();
    EXPECT_EQ(news.agentNotes, QStringList({cases[0].note, cases[1].note}));
    EXPECT_TRUE(watch.read().agentNotes.isEmpty()) << "each line is told once";
}

}  // namespace
