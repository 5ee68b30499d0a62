// brovin-calc: the Brovin calculation for many assessment series at once, from CSV.

#include "batchrun.h"
#include "brovinversion.h"
#include "conversions.h"
#include "options.h"
#include "plotfolder.h"
#include "progressplot.h"
#include "systemnames.h"

#include <QGuiApplication>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

namespace {

// Qt's own notes (such as one about XDG_RUNTIME_DIR when it is unset) are not ours to report:
// standard error carries only what concerns the input.
void quietQtMessages(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::fprintf(stderr, "brovin-calc: %s\n", qPrintable(message));
}

void write(std::FILE* stream, std::string_view text)
{
    std::fwrite(text.data(), 1, text.size(), stream);
}

} // namespace

int main(int argc, char* argv[])
{
    using namespace brovin::batch;
#ifdef _WIN32
    // The same bytes as on every other system: LF line ends in the results and the reports.
    // (Standard input is read as bytes by the core.)
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
#endif

    const std::vector<PlotFormat> formats = availablePlotFormats();
    const std::vector<std::string> utf8 = utf8Arguments(argc, argv);
    const std::vector<std::string_view> arguments(utf8.begin(), utf8.end());
    const OptionsReading reading = readOptions(arguments, brovin::systemYear(), formats);
    if (!reading.problem.empty()) {
        std::fprintf(stderr, "brovin-calc: %s\nTry 'brovin-calc --help' for more information.\n",
                     reading.problem.c_str());
        return kUnusable;
    }
    const Options& options = reading.options;
    if (options.help) {
        write(stdout, helpText(formats));
        return kAllCompleted;
    }
    if (options.version) {
        write(stdout, std::string("brovin-calc (") + brovin::version::kApplicationName + ") " +
                          brovin::version::kShort + "\n");
        return kAllCompleted;
    }

    // Fonts for the plots need a GUI application, but never a display. Windows always has its
    // desktop, and its own platform plugin is the one shipped there.
    std::optional<QGuiApplication> application;
    std::optional<PlotFolder> plots;
    int qtArgc = 1;
    char* qtArgv[] = {argv[0], nullptr};
    if (options.plotDirectory) {
#ifndef _WIN32
        qputenv("QT_QPA_PLATFORM", "offscreen");
#endif
        qInstallMessageHandler(quietQtMessages);
        application.emplace(qtArgc, qtArgv);
        plots.emplace(*options.plotDirectory, options.plot);
    }

    const int status = runBatch(
        options, [](std::string_view text) { write(stdout, text); },
        [](std::string_view text) { write(stderr, text); }, plots ? &*plots : nullptr);
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
        std::fprintf(stderr, "brovin-calc: the results could not be written: %s\n",
                     std::strerror(errno));
        return kUnusable;
    }
    return status;
}
