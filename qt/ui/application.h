#pragma once

#include <QApplication>

namespace zelvar::ui {

// The application object. Its event dispatch is where every error that a
// handler raises ends up, unless a Guarded slot showed it already: the error
// ends that handler, the default exception handler shows it, and the program
// goes on. A close whose handler raised is refused, so the window stays open.
class TApplication : public QApplication {
public:
    TApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;
};

}  // namespace zelvar::ui
