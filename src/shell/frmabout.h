#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace velmora {

// The About box: the program's title and version, the current timetable file (a click opens it)
// and the school's name.
class frmAbout final : public QDialog {
    Q_OBJECT
public:
    explicit frmAbout(QWidget *owner);

    QLabel *lblTitle() const { return lblTitle_; }
    QLabel *Label1() const { return label1_; }
    QLabel *lblDisclaimer() const { return lblDisclaimer_; }
    QPushButton *cmdOK() const { return cmdOK_; }
    QPushButton *cmdSysInfo() const { return cmdSysInfo_; }

    // Opens the current file with the program the system associates with it. Only an existing
    // timetable file (.xml, .vtx or .xls) is handed over: anything else does nothing.
    void Label1_Click();
    void cmdSysInfo_Click();

    static bool IsTimetableFile(const QString &path);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QLabel *lblTitle_ = nullptr;
    QLabel *label1_ = nullptr;
    QLabel *lblDisclaimer_ = nullptr;
    QPushButton *cmdOK_ = nullptr;
    QPushButton *cmdSysInfo_ = nullptr;
    QString path_;
};

} // namespace velmora
