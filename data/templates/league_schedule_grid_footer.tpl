<div class="footer">[%PAGE_FOOTER]</div>
<div class="bottom">[%PAGE_BOTTOM_LINE]</div>
</body>
</html>
