// Apart from the rest of the logger, which keeps files, so that the game link can be built on its own with it.
#include "core/Logger.h"

#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/base/TypeName.h"

#include <typeinfo>

namespace cb::Logger {

void LogFailure(std::string_view a_tag, const std::exception& a_exception)
{
    cb::Log(ELogLevel::Error, a_tag,
            Format("{0}\n------------\n{1}", a_exception.what(), ReadableName(typeid(a_exception))));
    // As LogCrashlytics does.
    cb::Log(ELogLevel::Exception, a_tag, a_exception.what());
}

} // namespace cb::Logger
