"""A websocket server that does what each message tells it, and a TCP server that sends frames without end.

Standard output gets the two ports, and then a count of the websockets' closes."""
import asyncio
import collections
import contextlib
import http

import websockets

closes = collections.Counter()


async def flood(socket):
    while True:
        await socket.send("x" * 100)
        await asyncio.sleep(0)


async def obey(socket, message):
    if message == "fragments":
        await socket.send(["frag", "men", "ted"])
    elif message == "binary":
        await socket.send(b"abc\xff")
    elif message == "ping":
        await (await socket.ping(b"secret"))
        await socket.send("answered")
    elif message == "close":
        await socket.close(4001, "bye {0}")
    elif message == "drop":
        socket.transport.abort()
    elif message == "too much":
        await socket.send("x" * (17 << 20))
    elif message == "flood":
        socket.flooding = asyncio.create_task(flood(socket))
    elif isinstance(message, str) and message.startswith("break "):
        # Raw bytes, and then deaf to the client's close, though the line stays open.
        socket.transport.write(bytes.fromhex(message[6:]))
        socket.transport.pause_reading()
    else:
        await socket.send(message)


async def serve(socket):
    try:
        async for message in socket:
            await obey(socket, message)
    except websockets.ConnectionClosed:
        pass
    await socket.wait_closed()
    close = f"closed {socket.close_code} {socket.close_reason}"
    closes[close] += 1
    print(f"{close} #{closes[close]}", flush=True)


def refuse(path, headers):
    return (http.HTTPStatus.FORBIDDEN, [], b"") if path == "/refuse" else None


async def send_frames(reader, writer):
    with contextlib.suppress(ConnectionError):
        while True:
            writer.write(b"ZM\0\0\0\0\0\0\x20\0" + bytes(0x2000))
            await writer.drain()
            await asyncio.sleep(0)


async def main():
    tcp = await asyncio.start_server(send_frames, "127.0.0.1", 0)
    async with websockets.serve(serve, "127.0.0.1", 0, process_request=refuse, max_size=None) as server:
        print(*(each.sockets[0].getsockname()[1] for each in (server, tcp)), flush=True)
        await asyncio.Future()


asyncio.run(main())
