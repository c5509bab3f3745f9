#pragma once

namespace zelvar::core {

// The two kinds of shutdown: at a time of day, or once the system has been up
// for a given time. Stored in the settings as "1" and "2".
enum class TTypVypnutia { vtCas, vtPo };

}  // namespace zelvar::core
