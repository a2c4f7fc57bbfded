// The bundled demo script (hostapp/demo/demo.script, built into the program).
#pragma once

namespace hostapp {

const char* DemoScript();

}  // namespace hostapp
