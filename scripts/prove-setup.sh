#!/usr/bin/env bash
# Proves that ./play and ./test set up everything on a bare Debian 12 with git: makes a minimal system in a folder,
# installs git alone in it, clones this checkout's HEAD there and runs ./play --build-only and ./test inside it, as root.
# Downloads a whole system, so it is run by hand, not by CI. Needs root and debootstrap; the folder is removed at the end.
# usage: sudo scripts/prove-setup.sh [--folder DIR] [ctest options]
# The Debian mirror is the first one this machine's apt uses for bookworm, or $MIRROR.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
folder=${TMPDIR:-/tmp}/cardbattle-bare
if [[ ${1-} == --folder ]]; then
    folder=${2:?--folder needs a folder}
    shift 2
fi
((EUID == 0)) || { echo "prove-setup: run it as root" >&2; exit 1; }
command -v debootstrap >/dev/null || { echo "prove-setup: apt-get install debootstrap first" >&2; exit 1; }
[[ ! -e $folder ]] || { echo "prove-setup: $folder is in the way" >&2; exit 1; }
folder=$(realpath -m "$folder")

mirror=${MIRROR-}
if [[ ! $mirror ]] && command -v apt-get >/dev/null; then
    mirror=$(apt-get indextargets --format '$(REPO_URI)' 'Identifier: Packages' 'Release: bookworm' 'Component: main' |
        head -1)
fi

mounts=(proc sys dev dev/pts)
finish() {
    local mount
    for ((i = ${#mounts[@]} - 1; i >= 0; i--)); do
        mount=$folder/${mounts[i]}
        ! mountpoint -q "$mount" || umount "$mount" || umount -l "$mount"
    done
    # Never a step into what is still mounted: that would be the machine's own /dev or /sys.
    if grep -q " $folder/" /proc/mounts; then
        echo "prove-setup: $folder still has mounts, left in place" >&2
    else
        rm -rf --one-file-system "$folder"
    fi
}
trap finish EXIT

# step NAME COMMAND...: runs the command and tells how long it took.
step() {
    local name=$1 start=$SECONDS
    shift
    printf '== %s\n' "$name"
    "$@"
    printf '== %s took %d s\n' "$name" $((SECONDS - start))
}
inside() {
    chroot "$folder" /usr/bin/env -i HOME=/root TERM="${TERM:-dumb}" \
        PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin bash -c 'cd /root/cardbattle && "$@"' - "$@"
}

step "Making a minimal Debian 12" debootstrap --variant=minbase bookworm "$folder" ${mirror:+"$mirror"}
for mount in "${mounts[@]}"; do mount --bind "/$mount" "$folder/$mount"; done
cp /etc/resolv.conf "$folder/etc/resolv.conf"
step "Installing git" chroot "$folder" sh -c 'apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq git'
git clone -q --no-hardlinks "$root" "$folder/root/cardbattle"
step "Setting up and building" inside ./play --build-only
step "Testing" inside ./test "$@"
