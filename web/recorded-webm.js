// The WebM that the browser's MediaRecorder writes, made right for players: the run's length in its Info, and
// silence where its sound has gaps. The recorder stamps its sound with the time it heard it and hears nothing
// while the page's audio context rests; Chromium's player plays the sound's packets back to back, so the sound
// after a rest would play early by the rest's length. The file is written again with clusters of known size.
'use strict';

(() => {
  const kEbml = 0x1a45dfa3, kSegment = 0x18538067, kInfo = 0x1549a966, kTracks = 0x1654ae6b;
  const kCluster = 0x1f43b675, kSeekHead = 0x114d9b74, kCues = 0x1c53bb6b, kVoid = 0xec;
  const kTimecodeScale = 0x2ad7b1, kDuration = 0x4489;
  const kTrackEntry = 0xae, kTrackNumber = 0xd7, kTrackType = 0x83, kCodecPrivate = 0x63a2;
  const kTimecode = 0xe7, kSimpleBlock = 0xa3, kBlockGroup = 0xa0, kBlock = 0xa1, kReferenceBlock = 0xfb;
  const kVideoTrack = 1, kAudioTrack = 2;
  // The elements that may follow a cluster of unknown size in the segment, and so end it.
  const kSegmentChildren = new Set([kCluster, kSeekHead, kCues, kInfo, kTracks, 0x1254c367, 0x1043a770, 0x1941a469]);
  const kNanosecondsPerSample = 1e9 / 48000;  // Opus counts its frames at 48 kHz
  const kLargestOffset = 32767;  // a block's time within its cluster is a signed 16-bit number

  // An EBML number: its length from the leading bits of its first byte, and its value; a size of all ones is
  // unknown (a live recording's segment and clusters).
  function readNumber(bytes, at, keepMarker) {
    const first = bytes[at];
    let length = 1;
    while (length <= 8 && !(first & (0x80 >> (length - 1)))) length++;
    if (length > 8) throw new Error('not a WebM file');
    let value = keepMarker ? first : first & (0xff >> length);
    let allOnes = value === 0xff >> length;
    for (let i = 1; i < length; i++) {
      value = value * 256 + bytes[at + i];
      allOnes = allOnes && bytes[at + i] === 0xff;
    }
    return {value, length, unknown: allOnes};
  }

  function readUnsigned(bytes, from, to) {
    let value = 0;
    for (let i = from; i < to; i++) value = value * 256 + bytes[i];
    return value;
  }

  // The element at `at`: its id, where its content starts and where it ends. One of unknown size ends where
  // its parent does, a cluster where the next element of the segment starts.
  function element(bytes, at, parentEnd) {
    const id = readNumber(bytes, at, true);
    const size = readNumber(bytes, at + id.length);
    const content = at + id.length + size.length;
    if (!size.unknown) return {id: id.value, start: at, content, end: content + size.value};
    let end = parentEnd;
    if (id.value === kCluster) {
      for (let child = content; child < parentEnd; child = element(bytes, child, parentEnd).end) {
        if (kSegmentChildren.has(readNumber(bytes, child, true).value)) {
          end = child;
          break;
        }
      }
    }
    return {id: id.value, start: at, content, end};
  }

  function* children(bytes, parent) {
    for (let at = parent.content; at < parent.end;) {
      const child = element(bytes, at, parent.end);
      yield child;
      at = child.end;
    }
  }

  // The track numbers of the picture and the sound, and the sound's channels (from its OpusHead).
  function readTracks(bytes, tracks) {
    const found = {video: null, audio: null, stereo: false};
    for (const entry of children(bytes, tracks)) {
      if (entry.id !== kTrackEntry) continue;
      let number = null, type = null, codecPrivate = null;
      for (const field of children(bytes, entry)) {
        if (field.id === kTrackNumber) number = readUnsigned(bytes, field.content, field.end);
        if (field.id === kTrackType) type = readUnsigned(bytes, field.content, field.end);
        if (field.id === kCodecPrivate) codecPrivate = bytes.subarray(field.content, field.end);
      }
      if (type === kVideoTrack) found.video = number;
      const opus = codecPrivate && String.fromCharCode(...codecPrivate.subarray(0, 8)) === 'OpusHead';
      if (type === kAudioTrack && opus) {
        found.audio = number;
        found.stereo = codecPrivate[9] === 2;
      }
    }
    return found;
  }

  // A block as it stands in the file, with where its time within the cluster is kept, its time in the
  // segment's units, and its first packet (the recorder writes one packet a block).
  function readBlock(bytes, block, raw, clusterTime, keyframe) {
    const track = readNumber(bytes, block.content);
    const timecodeAt = block.content + track.length;
    const offset = (bytes[timecodeAt] << 24 >> 16) | bytes[timecodeAt + 1];
    const flags = bytes[timecodeAt + 2];
    return {raw: bytes.subarray(raw.start, raw.end), timecodeAt: timecodeAt - raw.start, time: clusterTime + offset,
            track: track.value, keyframe: keyframe ?? (flags & 0x80) !== 0,
            packet: bytes.subarray(timecodeAt + 3, block.end)};
  }

  function readCluster(bytes, cluster, blocks) {
    let time = 0;
    for (const child of children(bytes, cluster)) {
      if (child.id === kTimecode) time = readUnsigned(bytes, child.content, child.end);
      if (child.id === kSimpleBlock) blocks.push(readBlock(bytes, child, child, time));
      if (child.id === kBlockGroup) {
        const parts = [...children(bytes, child)];
        const block = parts.find(part => part.id === kBlock);
        const keyframe = !parts.some(part => part.id === kReferenceBlock);
        if (block) blocks.push(readBlock(bytes, block, child, time, keyframe));
      }
    }
  }

  function parse(bytes) {
    const header = element(bytes, 0, bytes.length);
    if (header.id !== kEbml) throw new Error('not a WebM file');
    const segment = element(bytes, header.end, bytes.length);
    if (segment.id !== kSegment) throw new Error('not a WebM file');
    const file = {header: bytes.subarray(0, header.end), info: [], scale: 1000000, tracks: null, kept: [], blocks: []};
    for (const child of children(bytes, segment)) {
      if (child.id === kCluster) {
        readCluster(bytes, child, file.blocks);
      } else if (child.id === kInfo) {
        for (const field of children(bytes, child)) {
          if (field.id === kTimecodeScale) file.scale = readUnsigned(bytes, field.content, field.end);
          if (field.id !== kDuration) file.info.push(bytes.subarray(field.start, field.end));
        }
      } else if (child.id === kTracks) {
        file.tracks = readTracks(bytes, child);
        file.kept.push(bytes.subarray(child.start, child.end));
      } else if (child.id !== kVoid && child.id !== kSeekHead && child.id !== kCues) {
        // The index and the room left for it point into the file as it was.
        file.kept.push(bytes.subarray(child.start, child.end));
      }
    }
    if (!file.tracks) throw new Error('not a WebM file');
    return file;
  }

  // --- The sound's gaps ---

  // How many samples an Opus packet holds, from its first byte: its configuration gives the frame's length,
  // its code how many frames there are.
  function opusSamples(packet) {
    const config = packet[0] >> 3, code = packet[0] & 3;
    let frame;
    if (config < 12) frame = [480, 960, 1920, 2880][config % 4];  // SILK: 10, 20, 40, 60 ms
    else if (config < 16) frame = [480, 960][config % 2];  // hybrid: 10, 20 ms
    else frame = [120, 240, 480, 960][config % 4];  // CELT: 2.5, 5, 10, 20 ms
    const frames = code === 0 ? 1 : code < 3 ? 2 : packet[1] & 0x3f;
    return frame * frames;
  }

  // A packet of `frames` silent CELT frames of one length (configuration 31: 20 ms, 28: 2.5 ms), all of one
  // size: the two bytes FF FE, whose range code starts with the frame's silence flag set.
  function silentPacket(config, frames, stereo) {
    const packet = [(config << 3) | (stereo ? 4 : 0) | 3, frames];
    for (let i = 0; i < frames; i++) packet.push(0xff, 0xfe);
    return packet;
  }

  // Silent packets for `nanoseconds`, 60 ms each and shorter ones for the rest, down to 2.5 ms.
  function silence(nanoseconds, stereo) {
    const packets = [];
    for (const [config, frameSamples, mostFrames] of [[31, 960, 3], [28, 120, 7]]) {
      const frameNanoseconds = frameSamples * kNanosecondsPerSample;
      for (let frames; (frames = Math.min(mostFrames, Math.floor(nanoseconds / frameNanoseconds))) > 0;) {
        packets.push({bytes: silentPacket(config, frames, stereo), nanoseconds: frames * frameNanoseconds});
        nanoseconds -= frames * frameNanoseconds;
      }
    }
    return packets;
  }

  function simpleBlock(track, time, packet) {
    const raw = new Uint8Array([kSimpleBlock, 0x80 | (4 + packet.length), 0x80 | track, 0, 0, 0x80, ...packet]);
    return {raw, timecodeAt: 3, time, track, keyframe: true, packet: raw.subarray(6)};
  }

  // The blocks with silent packets where the sound has a gap of a packet or more: from where the sound played
  // back to back has got to until the packet after the gap, so that each stays at its time.
  function withGapsFilled(blocks, tracks, scale) {
    const sound = blocks.filter(block => block.track === tracks.audio);
    const filled = [];
    let playedTo = null, lastEnd = null, lastLength = 0;
    for (const block of sound) {
      const at = block.time * scale, length = opusSamples(block.packet) * kNanosecondsPerSample;
      if (playedTo !== null && at - lastEnd >= lastLength) {
        for (const packet of silence(at - playedTo, tracks.stereo)) {
          filled.push(simpleBlock(tracks.audio, Math.round(playedTo / scale), packet.bytes));
          playedTo += packet.nanoseconds;
        }
      }
      playedTo = (playedTo ?? at) + length;
      lastEnd = at + length;
      lastLength = length;
    }
    // Sorted by time, each silent packet before the first block of its time.
    return [...filled, ...blocks].sort((a, b) => a.time - b.time);
  }

  // --- Writing ---

  function idBytes(id) {
    const bytes = [];
    for (let v = id; v > 0; v = Math.floor(v / 256)) bytes.unshift(v % 256);
    return bytes;
  }

  // An element's head with an eight-byte size, which fits any.
  function head(id, size) {
    const sizeBytes = [0x01];
    for (let i = 6; i >= 0; i--) sizeBytes.push(Math.floor(size / 2 ** (8 * i)) % 256);
    return new Uint8Array([...idBytes(id), ...sizeBytes]);
  }

  function unsignedElement(id, value) {
    const bytes = [];
    for (let v = value; v > 0 || bytes.length === 0; v = Math.floor(v / 256)) bytes.unshift(v % 256);
    return new Uint8Array([...idBytes(id), 0x80 | bytes.length, ...bytes]);
  }

  function wrap(id, parts) {
    const size = parts.reduce((sum, part) => sum + part.length, 0);
    return [head(id, size), ...parts];
  }

  // Clusters that each start at a key frame of the picture, so that a jump lands on one, or where a block's
  // time would not fit its cluster's.
  function clusters(blocks, videoTrack) {
    const written = [];
    let parts = null, clusterTime = 0;
    for (const block of blocks) {
      const keyframe = block.track === videoTrack && block.keyframe;
      if (parts === null || keyframe || block.time - clusterTime > kLargestOffset) {
        if (parts) written.push(...wrap(kCluster, parts));
        clusterTime = block.time;
        parts = [unsignedElement(kTimecode, clusterTime)];
      }
      const raw = block.raw.slice();
      new DataView(raw.buffer).setInt16(block.timecodeAt, block.time - clusterTime);
      parts.push(raw);
    }
    if (parts) written.push(...wrap(kCluster, parts));
    return written;
  }

  // The recorder's bytes as a file that lasts `seconds`, its sound without gaps.
  function forPlayers(bytes, seconds) {
    const file = parse(bytes);
    const duration = new Uint8Array(11);
    duration.set([0x44, 0x89, 0x88]);
    new DataView(duration.buffer).setFloat64(3, seconds * 1e9 / file.scale);
    const blocks = file.tracks.audio === null ? file.blocks : withGapsFilled(file.blocks, file.tracks, file.scale);
    const segment = [...wrap(kInfo, [...file.info, duration]), ...file.kept, ...clusters(blocks, file.tracks.video)];
    const parts = [file.header, ...wrap(kSegment, segment)];
    const out = new Uint8Array(parts.reduce((sum, part) => sum + part.length, 0));
    let at = 0;
    for (const part of parts) {
      out.set(part, at);
      at += part.length;
    }
    return out;
  }

  askalot.recordedWebm = {forPlayers};
})();
