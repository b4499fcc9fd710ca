#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <pugixml.hpp>

namespace velmora::test {

// A whole system small enough to check by eye: one period a day, one week (7 slots), three lesson
// kinds, two classes of 一年级 with two subjects each, teachers Odrin and Wemba, one room, two
// subjects and a teaching group, and the merged lesson 合唱 of both classes on Monday.
void LoadTinySystem();
// The file of that system; the model is left as it was.
QByteArray TinyFileText();
// The tiny system as the system open before a read, from a fresh process state: its file
// "/earlier/file.xml" and one move on its log.
void OpenTinySystemBefore();

// Opens path over the tiny system as OpenTinySystemBefore leaves it and expects the open refused
// with this message (several joined by "|") and nothing changed: the model, its file, its move
// log, the recent-file list; no progress window left open.
void ExpectRefusedOverTinySystem(const QString &path, const QString &message);

// Records the files that the recent-file list is told to mark, for as long as it lives.
class MarkedFiles {
public:
    MarkedFiles();
    ~MarkedFiles();
    QStringList files;
};

// A folder that lives as long as the test.
class TempFolder {
public:
    QString path(const QString &name) const { return dir_.filePath(name); }

private:
    QTemporaryDir dir_;
};

QByteArray ReadBytes(const QString &path);
void WriteBytes(const QString &path, const QByteArray &bytes);

// "" when the two file texts are equal, else the first line in which they differ, for a readable failure.
QString FirstDifference(const QByteArray &a, const QByteArray &b);

// The document of a file text, and its text again.
pugi::xml_document ParseXml(const QByteArray &bytes);
QByteArray XmlBytes(const pugi::xml_document &doc);

// The text of the first element at a "/"-separated path below from; "<missing>" when there is none.
QString LeafText(pugi::xml_node from, const char *path);
// The names of an element's child elements, in order.
QStringList ChildNames(pugi::xml_node node);

} // namespace velmora::test
