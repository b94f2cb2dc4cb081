</table>
</body>
</html>
