#include "qt/ui/command_line.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QFileInfo>
#include <cstdio>

#include "qt/ui/application_title.h"

namespace zelvar::ui {

namespace {

QString programName(const QStringList& arguments) {
    const QString name =
        arguments.isEmpty() ? QString() : QFileInfo(arguments.constFirst()).fileName();
    return name.isEmpty() ? QStringLiteral("zelvar") : name;
}

CommandLineAnswer refusal(const QString& name, const QString& why) {
    return {false,
            kRefusedCommandLine,
            {},
            QStringLiteral("%1: %2 Try '%1 --help'.\n").arg(name, why).toStdString()};
}

}  // namespace

CommandLineAnswer ReadCommandLine(const QStringList& arguments) {
    const QString name = programName(arguments);
    QCommandLineParser parser;
    // "-platform" is one unknown option, not eight unknown letters.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(QStringLiteral(
        "Switches the computer off at a chosen time of day or after a chosen uptime."));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Shows this help and ends."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("Shows the version and ends."));
    parser.addOption(help);
    parser.addOption(version);

    if (!parser.parse(arguments)) {
        return refusal(name, parser.errorText());
    }
    if (!parser.positionalArguments().isEmpty()) {
        return refusal(name, QStringLiteral("Unexpected argument '%1'.")
                                 .arg(parser.positionalArguments().constFirst()));
    }
    if (parser.isSet(help)) {
        // Without an application object Qt cannot name the program itself.
        QString text = parser.helpText();
        text.replace(QStringLiteral("<executable_name>"), name);
        return {false, 0, text.toStdString(), {}};
    }
    if (parser.isSet(version)) {
        return {false, 0, std::string(kApplicationTitle) + " " + ZELVAR_VERSION + "\n", {}};
    }
    return {};
}

std::optional<int> HandleCommandLine(int argc, char** argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        arguments << QString::fromLocal8Bit(argv[i]);
    }
    const CommandLineAnswer answer = ReadCommandLine(arguments);
    if (answer.start) {
        return std::nullopt;
    }
    std::fputs(answer.output.c_str(), stdout);
    std::fputs(answer.error.c_str(), stderr);
    return answer.exitCode;
}

}  // namespace zelvar::ui
