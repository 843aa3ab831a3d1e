#include "common/form/ProgramStart.h"

#include <QIcon>
#include <QString>
#include <iostream>
#include <optional>

#include "common/core/ProgramInfo.h"
#include "common/frame/DisplayServer.h"
#include "common/frame/Translation.h"
#include "common/widgets/Controls.h"

namespace cutsim::desktop {

int RunProgram(int argc, char** argv, const ProgramStart& program) {
    // A language the command names but no catalogue knows is one of the mistakes answered
    // here, so the language chosen below is always the command's or the locale's.
    if (const std::optional<int> status =
            AnswerStartOptions(argc, argv, program.Name, program.Help, std::cout, std::cerr)) {
        return *status;
    }
    const StartLanguage language = ChooseStartLanguage(argc, argv);
    DisplayServerStart start(program.Name, argc, argv);
    if (!start.Possible()) return 1;
    QApplication application(argc, argv);
    start.Opened();
    UseCatalogues({QStringLiteral("cutsim"), QString::fromUtf8(program.Name)});
    SetLanguage(language.language);
    QApplication::setWindowIcon(QIcon(QString::fromUtf8(program.Icon)));
    if (program.FontPixelSize > 0) QApplication::setFont(FormFont(program.FontPixelSize));
    return program.Windows();
}

}  // namespace cutsim::desktop
