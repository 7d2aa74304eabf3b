# Sourced by the web scripts: here (tools/web), root (the project), build
# (the web build folder, $1 or build-web, made absolute) and jobs.
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
build=${1:-$root/build-web}
case $build in /*) ;; *) build=$(pwd)/$build ;; esac
jobs=${JOBS:-$(nproc 2>/dev/null || echo 2)}
