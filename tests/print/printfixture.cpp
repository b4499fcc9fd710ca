#include "printfixture.h"

#include "model/shape.h"
#include "model/slots.h"
#include "model/timetablesystem.h"
#include "print/printpreview.h"
#include "support/fixtures.h"
#include "support/scripted_services.h"

namespace velmora::test {

void PrintFixture::SetUp()
{
    LoadSampleSystem();
    Sys().PrintOptStr.clear();
    ASSERT_TRUE(folder_.isValid());
    setPrintFolder(folder_.path());
}

void PrintFixture::TearDown() { setPrintFolder(QString()); }

void PrintFixture::Put(int ban, int js, int xq, int zou, const QString &km, const QString &tea, const QString &room)
{
    for (int w = 0; w < Sys().ZouCount; ++w) {
        if (zou >= 0 && w != zou)
            continue;
        const int njs = Slot(js, xq, w);
        Cell &c = Sys().BanList[ban].kb[njs];
        c.km = km;
        c.tea = tea;
        c.room = room;
        if (const int t = FindTea(tea); t >= 0)
            Sys().TeaList[t].kb[njs] = qint16(ban);
    }
}

void PrintFixture::OneWeek()
{
    services().defaultAnswer = Answer::Yes;
    ASSERT_TRUE(SetZouCount(1));
    ASSERT_EQ(Sys().ZouCount, 1);
}

} // namespace velmora::test
