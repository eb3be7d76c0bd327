#pragma once

#include <QString>

// The fixed texts of the title screen's information panel.
namespace TitleTexts {
QString rules();
QString statement();
}
